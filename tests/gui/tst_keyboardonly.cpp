// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "engine/programstate.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include "boxtext.h"
#include "findwindow.h"
#include "modalcloser.h"
#include "printspool.h"
#include "programtest.h"
#include "replayableseeds.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A key on whatever has the focus, as the keyboard sends it (false: nothing has it).
[[nodiscard]] bool press(QKeyCombination keys)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
    return true;
}

// The offscreen platform has no window manager: when a dialog closes, nothing activates
// the window under it, as a desktop's window manager does. The test does it in its place.
[[nodiscard]] bool windowManagerActivates(QWidget *window)
{
    if (QGuiApplication::platformName() == u"offscreen" && !window->isActiveWindow())
        window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"<nothing>"_s;
}

} // namespace

// One user with the keyboard alone, from start-up to the end of the program: a whole
// test, the result saved through the save dialog and printed on the private spooler's
// printer, then Exit. Every step is a key pressed on whatever has the focus.
class TestKeyboardOnly : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ProgramTest::initTestCase();
        QVERIFY2(QPrinterInfo::defaultPrinter().printerName() == u"rdzcapture",
                 "run through CTest, which starts the private spooler");
    }

    void wholeRunFromTheKeyboard()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString jobs = qEnvironmentVariable("RDZ_SPOOLER_DIR") + u"/jobs"_s;
        const QStringList jobsBefore = spooledJobs(jobs);
        QList<int> quits;
        ProgramState state;
        Program program(
            state, [&quits](int status) { quits.append(status); }, replayableSeeds(1995));
        MessageBox::ScriptedAnswers messages;

        // Start-up: the welcome window, "Test Yourself Now" focused; Enter starts the test.
        QVERIFY(program.startProgram());
        QVERIFY(QTest::qWaitForWindowActive(findWindow<WelcomeWindow>()));
        QCOMPARE(focusName(), u"cmdTest"_s);
        QVERIFY(press(Qt::Key_Return));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!findWindow<WelcomeWindow>());
        QWidget *wizard = findWindow<QuestionWizard>();
        QVERIFY(wizard && QTest::qWaitForWindowActive(wizard));

        // Every question: an answer key, then Enter on Next, which keeps the focus.
        const QKeyCombination answerKeys[] = {Qt::Key_Y, Qt::Key_N, Qt::Key_M,
                                              Qt::Key_2, Qt::Key_3, Qt::Key_1};
        const Answer answers[] = {Answer::Yes, Answer::No,    Answer::MayBe,
                                  Answer::No,  Answer::MayBe, Answer::Yes};
        std::array<Answer, QuestionCount> expected;
        for (int position = 0; position < QuestionCount; ++position) {
            QVERIFY(press(answerKeys[position % 6]));
            QCOMPARE(focusName(), u"cmdNext"_s);
            QVERIFY(press(Qt::Key_Return));
            expected[position] = answers[position % 6];
        }
        QCOMPARE(state.test.AnswerSheet, expected);
        QVERIFY(press(Qt::Key_Return));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!findWindow<QuestionWizard>());
        FrameWindow *frame = findWindow<FrameWindow>();
        QVERIFY(frame && QTest::qWaitForWindowActive(frame));

        // Ctrl+S: the document window, its document focused at the top; Ctrl+S again asks
        // for the file, whose name is typed; Ctrl+P prints; Escape closes the window.
        const QString typedName = folder.filePath(u"my result"_s);
        QByteArray composed;
        QString composedText;
        QString focusInDocument;
        int caretInDocument = -1;
        bool fileDialogSeen = false;
        {
            ModalCloser onDocument([&](QWidget *document) {
                QCOMPARE(document->objectName(), u"frmSave"_s);
                // A window shown is active a moment later (the test waits on the
                // application's active window: a dialog counts as active with its owner).
                QTRY_COMPARE(QApplication::activeWindow(), document);
                auto *box = document->findChild<RichTextBox *>(u"RTB"_s);
                QVERIFY(box);
                focusInDocument = QApplication::focusWidget() == box ? focusName() : QString();
                caretInDocument = box->textCursor().position();
                composed = box->toRtf();
                composedText = plainTextCrlf(*box);
                // The file dialog runs inside the key press: a watcher types the name there.
                {
                    ModalCloser onFileDialog([&](QWidget *dialog) {
                        auto *files = qobject_cast<QFileDialog *>(dialog);
                        QVERIFY(files);
                        fileDialogSeen = true;
                        QTRY_COMPARE(QApplication::activeWindow(), files);
                        QVERIFY(files->isAncestorOf(QApplication::focusWidget()));
                        QTest::keyClicks(QApplication::focusWidget(), typedName);
                        QVERIFY(press(Qt::Key_Return));
                        if (files->isVisible())
                            files->close();
                    });
                    QVERIFY(press(Qt::CTRL | Qt::Key_S));
                }
                // The focus comes back to the document when the file dialog has gone.
                QVERIFY(windowManagerActivates(document));
                QCOMPARE(QApplication::focusWidget(), box);
                QVERIFY(press(Qt::CTRL | Qt::Key_P));
                QCOMPARE(QApplication::focusWidget(), box);
                // The print goes on in the background (Print disabled meanwhile); Escape
                // before its end would cancel it.
                auto *print = document->findChild<QAbstractButton *>(u"cmdPrint"_s);
                QVERIFY(print);
                QTRY_VERIFY_WITH_TIMEOUT(print->isEnabled(), 30000);
                QVERIFY(press(Qt::Key_Escape));
                // A failed step must not leave the test waiting in the window's loop.
                if (document->isVisible()) {
                    document->close();
                    QFAIL("Escape did not close the document window");
                }
            });
            QVERIFY(press(Qt::CTRL | Qt::Key_S));
        }
        QCOMPARE(focusInDocument, u"RTB"_s);
        QCOMPARE(caretInDocument, 0);
        QVERIFY(fileDialogSeen);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'\n')));

        // The typed name without an extension got ".rtf"; the file holds the document.
        QFile saved(typedName + u".rtf"_s);
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.fileName()));
        QCOMPARE(saved.readAll(), composed);

        // The printer received the whole document.
        const QString printed = nextPrintedJob(jobs, jobsBefore);
        QVERIFY2(!printed.isNull(), "no job reached the printer");
        QVERIFY2(composedText.startsWith(u"Personality Type: "_s +
                                         state.catalogue.typeName(state.result.DominantType)),
                 qPrintable(composedText.left(200)));
        // Letter for letter: the PDF reader breaks lines where the page does and joins a
        // word hyphenated at a line end.
        const auto letters = [](QString text) {
            return text.remove(QRegularExpression(u"[\\s-]"_s));
        };
        QCOMPARE(letters(printedWords(printed).join(QString())), letters(composedText));

        // Back in the frame, Ctrl+Q ends the program.
        QVERIFY(windowManagerActivates(frame));
        QVERIFY(quits.isEmpty());
        QVERIFY(press(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(quits, QList<int>{0});
        QCOMPARE(visibleTopLevelWindows(), QStringList());
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    }
};

QTEST_MAIN(TestKeyboardOnly)
#include "tst_keyboardonly.moc"
