// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/updatereminder.h"
#include "engine/settingsstore.h"

#include "modalcloser.h"
#include "programtest.h"
#include "urlcatcher.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// A fixed day keeps the day counting exact. From 2024-02-24 it is 15 days, because February 2024
// has 29 days.
const QDate Today(2024, 3, 10);

// The group/key form puts the value under [Settings] as LastReminder, which
// reminderDateIsWrittenToDiskInIsoForm checks on disk.
const QString StoredKey = QStringLiteral("Settings/LastReminder");

} // namespace

class TestUpdateReminder : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The store is cleared and synced before each case, so nothing stored carries over into
        // the next row.
        QSettings store = settingsStore();
        store.clear();
        store.sync();
    }
    void reminder_data()
    {
        // The rows mark the edge: 14 days either way stays quiet and keeps the old value, while 15
        // days either way asks. Asking stores today whatever the answer. Nothing stored, or an
        // empty value, stores today without asking. Unparsable text, including a locale date, is
        // left alone and nothing is asked.
        QTest::addColumn<QString>("stored"); // null: nothing stored yet
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("pagesOpened");

        const QString today = QStringLiteral("2024-03-10");
        const int none = QMessageBox::NoButton;
        const QStringList noPage;
        // A null QString is never written, while an empty one is written as an empty value, so
        // "first run" and "empty value" differ.
        QTest::newRow("first run") << QString() << false << none << today << noPage;
        QTest::newRow("empty value") << QStringLiteral("") << false << none << today << noPage;
        QTest::newRow("same day") << today << false << none << today << noPage;
        QTest::newRow("14 days past") << QStringLiteral("2024-02-25") << false << none
                                      << QStringLiteral("2024-02-25") << noPage;
        QTest::newRow("15 days past, No")
            << QStringLiteral("2024-02-24") << true << int(QMessageBox::No) << today << noPage;
        QTest::newRow("15 days past, Yes")
            << QStringLiteral("2024-02-24") << true << int(QMessageBox::Yes) << today
            << QStringList{QStringLiteral("download-web-page")};
        QTest::newRow("a year past, No")
            << QStringLiteral("2023-03-10") << true << int(QMessageBox::No) << today << noPage;
        QTest::newRow("14 days future") << QStringLiteral("2024-03-24") << false << none
                                        << QStringLiteral("2024-03-24") << noPage;
        QTest::newRow("15 days future, No")
            << QStringLiteral("2024-03-25") << true << int(QMessageBox::No) << today << noPage;
        QTest::newRow("15 days future, Yes")
            << QStringLiteral("2024-03-25") << true << int(QMessageBox::Yes) << today
            << QStringList{QStringLiteral("download-web-page")};
        QTest::newRow("garbage") << QStringLiteral("not a date") << false << none
                                 << QStringLiteral("not a date") << noPage;
        QTest::newRow("locale short date") << QStringLiteral("10/02/2024") << false << none
                                           << QStringLiteral("10/02/2024") << noPage;
    }
    void reminder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(int, answer);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, pagesOpened);

        {
            QSettings store = settingsStore();
            if (!stored.isNull())
                store.setValue(StoredKey, stored);
            store.sync();
        }
        UrlCatcher catcher;
        QString storedWhenPageOpened;
        // Reads the stored value when the page opens, to show today is saved before the download
        // page opens and not only afterwards.
        connect(&catcher, &UrlCatcher::opened, this,
                [&] { storedWhenPageOpened = settingsStore().value(StoredKey).toString(); });

        MessageBox::ScriptedAnswers answers;
        // ScriptedAnswers stands in for the box: it returns this answer and records each question
        // asked.
        answers.setNextAnswer(QMessageBox::StandardButton(answer));
        updateReminder(nullptr, Today);
        if (shown) {
            QCOMPARE(answers.asked().size(), 1);
            const MessageBox::Asked &box = answers.asked().constFirst();
            QCOMPARE(box.text, QStringLiteral("There maybe an update to this software "
                                              "available\rDo you want to check for an update?"));
            QCOMPARE(box.title, QStringLiteral("RO Dezizoviz Izuvaded"));
            QCOMPARE(box.icon, QMessageBox::Information);
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.defaultButton, QMessageBox::Yes);
        } else {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(u'\n')));
        }

        QCOMPARE(catcher.pageKeys(), pagesOpened);
        // The value captured at opening is only set when a page opened, so it is compared only
        // then.
        if (!pagesOpened.isEmpty())
            QCOMPARE(storedWhenPageOpened, storedAfter);
        QCOMPARE(settingsStore().value(StoredKey).toString(), storedAfter);
    }

    void reminderDateIsWrittenToDiskInIsoForm()
    {
        updateReminder(nullptr, Today);
        // The file name is checked only by its ending, since the folder above it differs from one
        // run to the next.
        const QString fileName = settingsStore().fileName();
        // Whatever this executable is called.
        QVERIFY2(fileName.endsWith(QStringLiteral("/config/rodezizoviz/rodezizoviz.ini")),
                 qPrintable(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("[Settings]") && content.contains("LastReminder=2024-03-10"),
                 content.constData());
    }

    void answeredReminderStaysQuietForFourteenDays()
    {
        settingsStore().setValue(StoredKey, QStringLiteral("2024-01-01"));
        UrlCatcher catcher;
        MessageBox::ScriptedAnswers answers;
        answers.setNextAnswer(QMessageBox::No);
        // Two answers are queued because the reminder should ask twice: once on Today and once 15
        // days later.
        answers.setNextAnswer(QMessageBox::No);
        updateReminder(nullptr, Today);
        QCOMPARE(answers.asked().size(), 1);
        // Each quiet call leaves the stored date alone, so the last call is still 15 days past the
        // answered day.
        for (const QDate &day : {Today, Today.addDays(14), Today.addDays(-14)}) {
            updateReminder(nullptr, day);
            QVERIFY2(answers.asked().size() == 1, qPrintable(day.toString(Qt::ISODate)));
        }
        updateReminder(nullptr, Today.addDays(15));
        QCOMPARE(answers.asked().size(), 2);
        // Both answers were No, so no page may open.
        QVERIFY(catcher.urls.isEmpty());
    }

    void reminderIsCentred_data()
    {
        QTest::addColumn<bool>("parentShown");
        // The welcome window asks while it loads, before it is placed or shown.
        QTest::newRow("over a window still loading") << false;
        QTest::newRow("over a shown window") << true;
    }
    void reminderIsCentred()
    {
        QFETCH(bool, parentShown);
        settingsStore().setValue(StoredKey, QStringLiteral("2024-01-01"));
        QWidget window;
        // The window is placed away from the screen centre, so a box centred on the screen can be
        // told apart from one centred on the window.
        window.setGeometry(40, 60, 500, 300);
        if (parentShown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QPoint boxCentre;
        {
            // The closer runs while the box is modal and notes its frame centre before pressing
            // No. Its scope ends before the check below.
            ModalCloser closer([&boxCentre](QWidget *dialog) {
                boxCentre = dialog->frameGeometry().center();
                ModalCloser::press(QMessageBox::No)(dialog);
            });
            updateReminder(&window, Today);
        }
        // A shown window centres the box over its frame. A hidden one has no placement yet, so the
        // box goes to the centre of the window's screen.
        const QPoint expected = parentShown ? window.frameGeometry().center()
                                            : window.screen()->availableGeometry().center();
        // A Manhattan distance of up to 4 px allows for window frame rounding.
        QVERIFY2((boxCentre - expected).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centred at %1,%2, expected %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }
};

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
