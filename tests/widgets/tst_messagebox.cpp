// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "modalcloser.h"
#include "programtest.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

using Buttons = QMessageBox::StandardButtons;
using Button = QMessageBox::StandardButton;

class TestMessageBox : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    // The boxes the program shows, as the user sees them: title, icon, text, buttons and
    // the button that Enter presses.
    void boxAsShown_data()
    {
        // The warning rows go through MessageBox::warning, which takes no buttons. The other rows
        // pass the buttons and default to information.
        QTest::addColumn<bool>("warning");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Button>("defaultButton");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("information") << false << Buttons(QMessageBox::Ok) << QMessageBox::NoButton
                                     << QMessageBox::Information;
        // The question row expects the information icon, not a question mark.
        QTest::newRow("question") << false << (QMessageBox::Yes | QMessageBox::No)
                                  << QMessageBox::Yes << QMessageBox::Information;
        QTest::newRow("warning") << true << Buttons(QMessageBox::Ok) << QMessageBox::NoButton
                                 << QMessageBox::Warning;
    }
    void boxAsShown()
    {
        QFETCH(bool, warning);
        QFETCH(Buttons, buttons);
        QFETCH(Button, defaultButton);
        QFETCH(QMessageBox::Icon, icon);

        // The values are filled in by the closer's callback while the box is shown. They are
        // compared only after the closer's scope ends.
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        Buttons shownButtons;
        Button enterPresses = QMessageBox::NoButton;
        Button answer = QMessageBox::NoButton;
        {
            ModalCloser closer([&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box);
                shownIcon = box->icon();
                shownButtons = box->standardButtons();
                // Return presses the button the box has as its default. clickedButton then tells
                // which one that was.
                QTest::keyClick(box, Qt::Key_Return);
                enterPresses = box->standardButton(box->clickedButton());
            });
            answer = warning ? MessageBox::warning(nullptr, u"Something to say"_s)
                             : MessageBox::information(nullptr, u"Something to say"_s, buttons,
                                                       defaultButton);
            // The title and text are read while the closer still exists, inside its scope.
            QCOMPARE(closer.title(), u"RO Dezizoviz Izuvaded"_s);
            QCOMPARE(closer.text(), u"Something to say"_s);
        }
        QCOMPARE(shownIcon, icon);
        QCOMPARE(shownButtons, buttons);
        // With no default given, any button Return presses is accepted, but the returned answer
        // must still be that button.
        if (defaultButton != QMessageBox::NoButton)
            QCOMPARE(enterPresses, defaultButton);
        QCOMPARE(answer, enterPresses);
    }

    // However short the message, the box is wide enough for the window manager to show its
    // whole title, and stays on the screen.
    void titleShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one Chinese word") << u"是"_s;
        QTest::newRow("an Arabic question") << u"هل تريد التحقق من وجود تحديث؟"_s;
    }
    void titleShowsWhole()
    {
        QFETCH(QString, text);
        // The bold MDI title-bar font stands in for the font the window manager draws the title
        // in.
        QFont title = QApplication::font("QMdiSubWindowTitleBar");
        title.setBold(true);
        int width = 0;
        int titleBar = 0;
        bool onScreen = false;
        {
            ModalCloser closer([&](QWidget *box) {
                // QTRY_VERIFY waits until the box is visible before its width and geometry are
                // measured. Closing it lets the call below return.
                QTRY_VERIFY(box->isVisible());
                width = box->width();
                titleBar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
                onScreen = box->screen()->availableGeometry().contains(box->geometry());
                box->close();
            });
            MessageBox::information(nullptr, text);
        }
        // The title, with room for an icon and three buttons beside it.
        QVERIFY2(width >= QFontMetrics(title).horizontalAdvance(u"RO Dezizoviz Izuvaded"_s) +
                              4 * titleBar,
                 qPrintable(QString::number(width)));
        QVERIFY(onScreen);
    }

    // A script answers in order; once it runs out, a box is answered as Escape closes the
    // real one, which the table checks against Qt's box.
    void scriptedAnswers_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::newRow("Ok") << Buttons(QMessageBox::Ok);
        QTest::newRow("Yes and No") << (QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("Ok and Cancel") << (QMessageBox::Ok | QMessageBox::Cancel);
    }
    void scriptedAnswers()
    {
        QFETCH(Buttons, buttons);
        Button escaped = QMessageBox::NoButton;
        {
            // The real box is closed with Escape to learn which button Qt's box reports for it
            // with these buttons.
            ModalCloser closer([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
            escaped = MessageBox::information(nullptr, u"real"_s, buttons);
        }
        QVERIFY(escaped != QMessageBox::NoButton);

        MessageBox::ScriptedAnswers script;
        // The scripted answer is returned even though Retry is not among the buttons shown.
        script.setNextAnswer(QMessageBox::Retry);
        QCOMPARE(MessageBox::information(nullptr, u"first"_s, buttons), QMessageBox::Retry);
        // With the script used up, the answer is the one Escape gave on the real box.
        QCOMPARE(MessageBox::information(nullptr, u"second"_s, buttons), escaped);
        // No real box is left open, so scripted boxes show no window.
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
        // The script records the text of every box it answered, in order, including the one that
        // fell back to the Escape answer.
        QCOMPARE(script.texts(), (QStringList{u"first"_s, u"second"_s}));
        QCOMPARE(script.asked().constLast().buttons, buttons);
    }

    // Scripts nest: the inner one answers while it lives, then the outer one again.
    void scriptsNest()
    {
        MessageBox::ScriptedAnswers outer;
        {
            // While the inner script lives it gets the box, and the outer one records nothing.
            MessageBox::ScriptedAnswers inner;
            MessageBox::warning(nullptr, u"inner"_s);
            QCOMPARE(inner.texts(), QStringList{u"inner"_s});
        }
        // After the inner script is gone, the outer one answers again, and its record holds only
        // this box.
        MessageBox::warning(nullptr, u"outer"_s);
        QCOMPARE(outer.texts(), QStringList{u"outer"_s});
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
