// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "badinput.h"
#include "engine/settingsstore.h"

#include "passes.h"
#include "urlcatcher.h"
#include "windowcheck.h"

#include "app/program.h"
#include "app/updatereminder.h"
#include "findwindow.h"
#include "programtest.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "windows/welcomewindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QDate Today(2024, 3, 10);
const QString StoredKey = u"Settings/LastReminder"_s;

QString settingsFile()
{
    return settingsStore().fileName();
}

QString settingsFolder()
{
    return QFileInfo(settingsFile()).absolutePath();
}

const QString ReminderText = u"There maybe an update to this software available\r"
                             "Do you want to check for an update?"_s;

} // namespace

// The reminder's settings file holding what the program never writes, and a
// settings store the program cannot write.
class TestBadSettings : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt keeps what it could not write in memory for the rest of the process, under
        // the file's name: each row gets a settings file of its own.
        QCoreApplication::setApplicationName(u"rdzbad%1"_s.arg(++m_row));
        QFileInfo folder(settingsFolder());
        if (folder.isDir())
            QDir(folder.filePath()).removeRecursively();
        else
            QFile::remove(folder.filePath());
    }
    void cleanup()
    {
        m_mount.unmount();
        init();
        ProgramTest::cleanup();
    }

    void reminderDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("storedAfter");

        const QString today = u"2024-03-10"_s;
        QTest::newRow("far past") << u"0001-01-01"_s << true << today;
        QTest::newRow("far future") << u"9999-12-31"_s << true << today;
        QTest::newRow("five-digit year") << u"10000-01-01"_s << false << u"10000-01-01"_s;
        QTest::newRow("negative year") << u"-0044-03-15"_s << false << u"-0044-03-15"_s;
        QTest::newRow("no such day") << u"2023-02-29"_s << false << u"2023-02-29"_s;
        QTest::newRow("month 13") << u"2024-13-01"_s << false << u"2024-13-01"_s;
        QTest::newRow("blanks") << u"   "_s << false << u"   "_s;
        QTest::newRow("control characters")
            << u"\u0001\u0002\u001b[2J\u0000x"_s << false << u"\u0001\u0002\u001b[2J\u0000x"_s;
        QTest::newRow("100 000 digits") << QString(100000, u'9') << false << QString(100000, u'9');
    }

    // An unreadable date changes nothing and asks nothing; a readable one, however
    // far off, is simply more than 14 days away.
    void reminderDates()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(QString, storedAfter);

        {
            QSettings store = settingsStore();
            store.setValue(StoredKey, stored);
            store.sync();
            QCOMPARE(store.status(), QSettings::NoError);
        }
        UrlCatcher catcher;
        MessageBox::ScriptedAnswers answers;
        updateReminder(nullptr, Today);
        QCOMPARE(answers.texts(), shown ? QStringList{ReminderText} : QStringList());
        QVERIFY(catcher.urls.isEmpty());
        QSettings store = settingsStore();
        QCOMPARE(store.status(), QSettings::NoError);
        QCOMPARE(store.value(StoredKey).toString(), storedAfter);
    }

    // A settings file that is not a settings file at all: read as holding nothing,
    // and the program starts as on a first run.
    void garbageFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray binary;
        for (int byte = 0; byte < 4096; ++byte)
            binary.append(char((byte * 151 + 7) % 256));
        QTest::newRow("binary") << binary;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unfinished section") << QByteArray("[Settings\n");
        QTest::newRow("key without value") << QByteArray("[Settings]\nLastReminder\n");
    }
    void garbageFile()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(settingsFolder()));
        QVERIFY(writeFileContents(settingsFile(), content));

        MessageBox::ScriptedAnswers answers;
        QVERIFY(runProgramOnce());
        QCOMPARE(answers.texts(), QStringList());
        // Today's date is stored, so the next start reads a sound reminder date.
        const QByteArray written = fileContents(settingsFile());
        const QByteArray entry =
            "[Settings]\nLastReminder=" + QDate::currentDate().toString(Qt::ISODate).toLatin1();
        QVERIFY2(written.contains(entry), written.left(200).constData());
    }

    void unwritableStore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("content"); // what the store holds before
        QTest::addColumn<bool>("reminds");

        const QByteArray due("[Settings]\nLastReminder=2000-01-01\n");
        QTest::newRow("read-only folder, nothing stored")
            << u"ro-folder"_s << QByteArray() << false;
        QTest::newRow("read-only folder, reminder due") << u"ro-folder"_s << due << true;
        QTest::newRow("read-only file, reminder due") << u"ro-file"_s << due << true;
        QTest::newRow("folder is a file") << u"folder-is-file"_s << QByteArray("mine") << false;
    }

    // The program starts, reminds as the stored date asks, and ends: nothing is
    // stored and the store is left exactly as it was.
    void unwritableStore()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, content);
        QFETCH(bool, reminds);

        // Read-only mounts: the case runs where it may mount.
        if (how != u"folder-is-file")
            RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own);

        const QString folder = settingsFolder();
        const QString file = settingsFile();
        QString watched = file;
        if (how == u"ro-folder") {
            QVERIFY2(m_mount.mountTmpfs(folder), qPrintable(m_mount.error()));
            if (!content.isNull())
                QVERIFY(writeFileContents(file, content));
            QVERIFY2(m_mount.makeReadOnly(), qPrintable(m_mount.error()));
        } else if (how == u"ro-file") {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFileContents(file, content));
            QVERIFY2(m_mount.bindFile(file), qPrintable(m_mount.error()));
            QVERIFY2(m_mount.makeReadOnly(), qPrintable(m_mount.error()));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
            QVERIFY(writeFileContents(folder, content));
            watched = folder;
        }
        if (how != u"folder-is-file")
            QVERIFY2(!QFile(watched).open(QIODevice::ReadWrite | QIODevice::Append),
                     "the store can still be written");

        UrlCatcher catcher;
        MessageBox::ScriptedAnswers answers;
        QVERIFY(runProgramOnce());
        QCOMPARE(answers.texts(), reminds ? QStringList{ReminderText} : QStringList());
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(QFileInfo(watched).exists(), !content.isNull());
        if (!content.isNull())
            QCOMPARE(fileContents(watched), content);
        if (how == u"folder-is-file")
            QVERIFY(QFileInfo(folder).isFile());
        else if (content.isNull())
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), {});
    }

private:
    // Starts the program, shows its welcome window and closes it, which ends it.
    [[nodiscard]] bool runProgramOnce()
    {
        return passes([] {
            QList<int> quits;
            ProgramState state;
            Program program(state, [&quits](int status) { quits.append(status); });
            QVERIFY(program.startProgram());
            QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
            findWindow<WelcomeWindow>()->close();
            QCOMPARE(quits, QList<int>{0});
            QCOMPARE(visibleTopLevelWindows(), QStringList());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }

    TinyMount m_mount;
    int m_row = 0;
};

QTEST_MAIN(TestBadSettings)
#include "tst_badsettings.moc"
