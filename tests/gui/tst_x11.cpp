// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// What only a real X display shows: the X clipboard and selection (emptied, owned by
// another program, very large), key and mouse input that goes through the X server
// (xdotool's XTest), the real save dialog under a window manager, and the memory the
// program keeps over many tests in one run. CTest runs this on a private Xvfb with openbox.
#include "access/keyboardlayouts.h"
#include "accessibilitycheck.h"
#include "app/program.h"
#include "app/translations.h"
#include "engine/programstate.h"
#include "findwindow.h"
#include "longtext.h"
#include "modalcloser.h"
#include "programtest.h"
#include "scoredresult.h"
#include "selectionowner.h"
#include "widgets/programlook.h"
#include "widgets/richtextbox.h"
#include "windowcheck.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/welcomewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Real input: xdotool without a target window goes through XTest, as a keyboard or mouse would.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(u"xdotool"_s, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The display's keyboard layout, set with setxkbmap (Debian package x11-xkb-utils) for as
// long as it lives, then the US layout again.
class ScopedKeyboardLayout
{
public:
    explicit ScopedKeyboardLayout(const QString &layout) : m_set(setLayout(layout)) {}
    ~ScopedKeyboardLayout() { setLayout(u"us"_s); }
    bool isSet() const { return m_set; }

private:
    static bool setLayout(const QString &layout)
    {
        QProcess process;
        process.start(u"setxkbmap"_s, {u"-layout"_s, layout});
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    bool m_set;
};

qint64 threadProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 residentKilobytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The most processor time the window's thread spends between two turns of its event loop
// while it runs: what the window makes the user wait, which a busy machine does not
// inflate as it does the time on the clock.
class LongestBusyStretch
{
public:
    LongestBusyStretch()
    {
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = threadProcessorMs();
            m_longest = std::max(m_longest, now - m_lastTick);
            m_lastTick = now;
        });
        m_lastTick = threadProcessorMs();
        m_ticker.start(20);
    }
    qint64 stop()
    {
        m_ticker.stop();
        return m_longest;
    }

private:
    QTimer m_ticker;
    qint64 m_longest = 0;
    qint64 m_lastTick = 0;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

} // namespace

class X11Test : public ProgramTest
{
    Q_OBJECT

private:
    ProgramState m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;
    RichTextBox *m_box = nullptr;

    // The document window over a scored test, active, with the caret in its box.
    void openDocument()
    {
        takeTest(m_state, {6, 5, 4, 3, 2, 1, 0, 1, 2}, 7);
        m_window = std::make_unique<ResultDocumentWindow>(m_state, u"Described."_s);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_box = m_window->findChild<RichTextBox *>(u"RTB"_s);
        QVERIFY(m_box);
        QVERIFY(!m_box->isReadOnly());
        m_box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_box);
    }

    // Moves the real pointer over the box at a point in its visible text.
    bool pointAtBox()
    {
        const QPoint at = m_box->viewport()->mapToGlobal(QPoint(40, 20));
        return xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
    }

    // Types a marker after the action and waits until it arrives, so that everything the
    // X server delivered before it has been handled; returns the text without the marker.
    QString textAfterMarker()
    {
        if (!xdotool({u"key"_s, u"asciitilde"_s}))
            return u"(xdotool failed)"_s;
        QElapsedTimer clock;
        clock.start();
        while (!m_box->toPlainText().contains(u'~') && clock.elapsed() < 20000)
            QTest::qWait(20);
        QString text = m_box->toPlainText();
        const qsizetype marker = text.indexOf(u'~');
        return marker < 0 ? u"(the marker never arrived)"_s : text.remove(marker, 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ProgramTest::initTestCase();
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        QVERIFY2(!QStandardPaths::findExecutable(u"xdotool"_s).isEmpty(),
                 "xdotool (Debian package xdotool) sends the real input");
        // As main() does.
        KeyboardLayouts::followKeyPlaces();
    }

    void cleanup()
    {
        m_window.reset();
        m_box = nullptr;
        ProgramTest::cleanup();
    }

    void paste_data()
    {
        QTest::addColumn<QString>("offered");  // by another program; empty: none
        QTest::addColumn<bool>("hung");        // that program stops answering
        QTest::addColumn<bool>("middleClick"); // else Ctrl+V
        QTest::addColumn<QString>("inserted");
        // The program's own copy out of the document is emptied again; Qt then hands the
        // paste a source with no formats at all.
        QTest::newRow("Ctrl+V after the copy was emptied")
            << QString() << false << false << QString();
        QTest::newRow("middle click after the selection was emptied")
            << QString() << false << true << QString();
        QTest::newRow("Ctrl+V from another program")
            << u"from elsewhere"_s << false << false << u"from elsewhere"_s;
        QTest::newRow("middle click from another program")
            << u"line one\nline two"_s << false << true << u"line one\nline two"_s;
        // Qt gives up on an owner that does not answer, and hands over a source with no
        // formats: nothing is pasted and the window answers again.
        QTest::newRow("Ctrl+V from a hung clipboard owner")
            << u"never handed over"_s << true << false << QString();
        QTest::newRow("middle click from a hung selection owner")
            << u"never handed over"_s << true << true << QString();
    }

    void paste()
    {
        QFETCH(QString, offered);
        QFETCH(bool, hung);
        QFETCH(bool, middleClick);
        QFETCH(QString, inserted);
        SelectionOwner owner;
        if (!offered.isEmpty())
            QVERIFY(owner.start(offered));
        if (hung)
            QVERIFY(owner.hang());
        openDocument();
        QVERIFY(pointAtBox());
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (offered.isEmpty()) {
            QTextCursor cursor = m_box->textCursor();
            cursor.setPosition(0);
            cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
            m_box->setTextCursor(cursor);
            if (middleClick) {
                clipboard->setText(cursor.selectedText(), QClipboard::Selection);
                QVERIFY(clipboard->ownsSelection());
                clipboard->clear(QClipboard::Selection);
            } else {
                QVERIFY(xdotool({u"key"_s, u"ctrl+c"_s}));
                QTRY_VERIFY(clipboard->ownsClipboard());
                // A move over the document empties what was copied out of it.
                QVERIFY(xdotool({u"mousemove_relative"_s, u"3"_s, u"3"_s}));
                QTRY_VERIFY(!clipboard->ownsClipboard());
            }
            const QMimeData *left =
                clipboard->mimeData(middleClick ? QClipboard::Selection : QClipboard::Clipboard);
            QVERIFY2(!left || left->formats().isEmpty(), "nothing is left to paste");
        } else {
            QVERIFY(!clipboard->ownsClipboard() && !clipboard->ownsSelection());
        }
        QTextCursor end = m_box->textCursor();
        end.movePosition(QTextCursor::End);
        m_box->setTextCursor(end);
        const QString before = m_box->toPlainText();
        QVERIFY(!before.contains(u'~'));

        if (middleClick) {
            // At the end of the text, where the caret already is.
            const QRect caret = m_box->cursorRect();
            const QPoint at = m_box->viewport()->mapToGlobal(caret.center());
            QVERIFY(xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()),
                             u"click"_s, u"2"_s}));
        } else {
            QVERIFY(xdotool({u"key"_s, u"ctrl+v"_s}));
        }
        const QString after = textAfterMarker();
        QCOMPARE(after, before + inserted);
    }

    // 600 000 short lines from another program, pasted with the middle button: the box
    // takes the first MaxPasteLength characters, says it cut the text, and the window
    // never stops answering for as long as a second.
    void bigPaste()
    {
        const QString big = u"x\n"_s.repeated(600000);
        SelectionOwner owner;
        QVERIFY(owner.start(big));
        openDocument();
        QTextCursor end = m_box->textCursor();
        end.movePosition(QTextCursor::End);
        m_box->setTextCursor(end);
        const qsizetype before = m_box->toPlainText().size();

        qint64 longestGap = 0;
        {
            ModalCloser notice(ModalCloser::press(QMessageBox::Ok));
            const QPoint at = m_box->viewport()->mapToGlobal(m_box->cursorRect().center());
            LongestBusyStretch busy;
            QVERIFY(xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()),
                             u"click"_s, u"2"_s}));
            QTRY_VERIFY_WITH_TIMEOUT(notice.dialogSeen(), 20000);
            QCOMPARE(notice.text(), u"The pasted text was too long and has been shortened."_s);
            longestGap = busy.stop();
        }
        QCOMPARE(m_box->toPlainText().size(), before + RichTextBox::MaxPasteLength);
        qInfo("longest busy stretch: %lld ms", longestGap);
        QVERIFY2(longestGap < 1000,
                 qPrintable(u"the window was busy for %1 ms at a stretch"_s.arg(longestGap)));
    }

    // Ctrl+V again and again with a paste's worth of empty lines from another program: the
    // document fills up to its limit, each paste that no longer fits says so, what was
    // there stays, and the window never stops answering for as long as a second.
    void repeatedPastesReachTheLimit()
    {
        const QString lines(RichTextBox::MaxPasteLength, u'\n');
        SelectionOwner owner;
        QVERIFY(owner.start(lines));
        openDocument();
        QTextCursor end = m_box->textCursor();
        end.movePosition(QTextCursor::End);
        m_box->setTextCursor(end);
        const QString composed = m_box->toPlainText();
        const auto length = [this] { return m_box->document()->characterCount() - 1; };
        const int limit = RichTextBox::MaxDocumentLength;

        DialogWatch notices(QMessageBox::Ok);
        LongestBusyStretch busy;
        int shortened = 0;
        for (int paste = 0; length() < limit || shortened < 2; ++paste) {
            QVERIFY2(paste < limit / RichTextBox::MaxPasteLength + 3, "the document never filled");
            const int expected = std::min(limit, length() + int(lines.size()));
            shortened += expected < length() + lines.size() ? 1 : 0;
            QVERIFY(xdotool({u"key"_s, u"ctrl+v"_s}));
            QTRY_COMPARE_WITH_TIMEOUT(notices.seen.size(), shortened, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(length(), expected, 20000);
        }
        const qint64 longestGap = busy.stop();
        QCOMPARE(notices.seen,
                 QStringList(2, u"The pasted text was too long and has been shortened."_s));
        QVERIFY(m_box->toPlainText().startsWith(composed));
        qInfo("longest busy stretch: %lld ms", longestGap);
        QVERIFY2(longestGap < 1000,
                 qPrintable(u"the window was busy for %1 ms at a stretch"_s.arg(longestGap)));
    }

    void oneJobHoweverFastThePresses_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<bool>("onPrint");
        QTest::newRow("double click")
            << QStringList{u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"60"_s, u"1"_s}
            << true;
        QTest::newRow("triple click")
            << QStringList{u"click"_s, u"--repeat"_s, u"3"_s, u"--delay"_s, u"60"_s, u"1"_s}
            << true;
        QTest::newRow("30 Ctrl+P")
            << QStringList{u"key"_s, u"--repeat"_s, u"30"_s, u"--delay"_s, u"10"_s, u"ctrl+p"_s}
            << false;
    }

    // Real presses on Print, as fast as a user makes them, print the document once: Print
    // is disabled while the job runs and nothing is replayed after it. A key typed
    // meanwhile reaches the document at once.
    void oneJobHoweverFastThePresses()
    {
        QFETCH(QStringList, input);
        QFETCH(bool, onPrint);
        openDocument();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        m_window->setPdfPrintTarget(folder.filePath(u"printed.pdf"_s));
        appendLongText(*m_box, 1);
        auto *print = m_window->findChild<QAbstractButton *>(u"cmdPrint"_s);
        QVERIFY(print);
        QSignalSpy ended(m_window.get(), &ResultDocumentWindow::printEnded);
        QSignalSpy pressed(print, &QAbstractButton::pressed);
        if (onPrint) {
            const QPoint at = print->mapToGlobal(print->rect().center());
            QVERIFY(xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())}));
        }
        QVERIFY(xdotool(input));
        if (onPrint) {
            // A click leaves the focus on Print: a click in the document takes it back.
            const QPoint inBox = m_box->viewport()->mapToGlobal(m_box->viewport()->rect().center());
            QVERIFY(xdotool({u"mousemove"_s, QString::number(inBox.x()), QString::number(inBox.y()),
                             u"click"_s, u"1"_s}));
        }
        // A key that takes a letter away: the document is longer than typing may add to.
        const qsizetype length = m_box->toPlainText().size();
        QVERIFY(xdotool({u"key"_s, u"Delete"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(m_box->toPlainText().size(), length - 1, 5000);
        QVERIFY2(m_window->isPrinting(), "the key arrived while the document printed");
        QVERIFY(ended.wait(60000));
        // Whatever came meanwhile is not carried out afterwards.
        QTest::qWait(500);
        QCOMPARE(ended.size(), 1);
        if (onPrint)
            QCOMPARE(pressed.size(), 1);
    }

    void startAgainWhileTheSaveDialogIsOpen_data()
    {
        QTest::addColumn<bool>("accessible");
        QTest::newRow("button clicked") << false;
        QTest::newRow("accessible press") << true;
    }

    // Start Again reached past the real save dialog (a screen reader can): refused, the
    // dialog and the windows under it stay; once it is closed Start Again works.
    void startAgainWhileTheSaveDialogIsOpen()
    {
        QFETCH(bool, accessible);
        QList<int> quits;
        ProgramState state;
        Program program(state, [&quits](int status) { quits.append(status); });
        beginNewTest(state, 45);
        const QList<Answer> answers{Answer::Yes, Answer::No, Answer::MayBe};
        for (int position = 0; position < QuestionCount; ++position)
            state.test.recordAnswer(position, answers.at(position % answers.size()));
        program.showResult();
        QPointer<FrameWindow> frame = findWindow<FrameWindow>();
        QVERIFY(frame && QTest::qWaitForWindowActive(frame));
        auto *start = frame->findChild<QAbstractButton *>(u"cmdStart"_s);
        QVERIFY(start);
        bool realDialog = false;
        bool stayed = false;
        {
            ModalCloser onDocument([&](QWidget *document) {
                QPointer<QWidget> documentAlive(document);
                ModalCloser onFileDialog([&](QWidget *fileDialog) {
                    QPointer<QWidget> open(fileDialog);
                    realDialog = qobject_cast<QFileDialog *>(fileDialog) &&
                                 QTest::qWaitForWindowExposed(fileDialog);
                    if (accessible)
                        QVERIFY(pressAccessibly(start));
                    else
                        start->click();
                    // Whatever the press set going has run once the posted events have.
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    stayed = open && open->isVisible() && documentAlive && frame &&
                             frame->isVisible() && !findWindow<WelcomeWindow>();
                    if (open)
                        open->close();
                });
                auto *save = document->findChild<QAbstractButton *>(u"cmdSave"_s);
                QVERIFY(save);
                save->click();
                if (documentAlive)
                    documentAlive->close();
            });
            frame->findChild<QAbstractButton *>(u"cmdSave"_s)->click();
        }
        QVERIFY(realDialog);
        QVERIFY2(stayed, "the dialog, the document window and the frame stayed");
        QVERIFY(quits.isEmpty());
        QVERIFY(frame);
        start->click();
        QVERIFY(findWindow<WelcomeWindow>());
        program.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The wizard's letter keys on the keyboard layouts its users type with: the key pressed
    // is a key code, which the display's layout turns into its letter, as a keyboard does.
    void lettersOnKeyboardLayouts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("layout"); // setxkbmap's
        QTest::addColumn<QString>("key");    // xdotool's: alt+<key code> or <key code>
        QTest::addColumn<bool>("afterNext"); // pressed on the second question
        QTest::addColumn<int>("option");     // the answer it picks; -1: none
        QTest::addColumn<int>("position");   // where the wizard is after it
        // Key codes of a PC keyboard, named by the US layout's letters: Y 29, D 40, H 43,
        // L 46, V 55, N 57, Z 52.
        QTest::newRow("Arabic, Arabic layout, the Y key: Yes")
            << u"ar"_s << u"ara"_s << u"29"_s << false << 0 << 0;
        QTest::newRow("Arabic, Arabic layout, Alt+alef: Next")
            << u"ar"_s << u"ara"_s << u"alt+43"_s << false << -1 << 1;
        QTest::newRow("Arabic, US layout, Alt+H: Next")
            << u"ar"_s << u"us"_s << u"alt+43"_s << false << -1 << 1;
        QTest::newRow("Arabic, US layout, Alt+V: Back")
            << u"ar"_s << u"us"_s << u"alt+55"_s << true << -1 << 0;
        QTest::newRow("Russian, Russian layout, De: Yes")
            << u"ru"_s << u"ru"_s << u"46"_s << false << 0 << 0;
        QTest::newRow("Russian, US layout, the L key: Yes")
            << u"ru"_s << u"us"_s << u"46"_s << false << 0 << 0;
        QTest::newRow("Russian, US layout, the Y key: No")
            << u"ru"_s << u"us"_s << u"29"_s << false << 1 << 0;
        QTest::newRow("Russian, US layout, Alt+L: Next")
            << u"ru"_s << u"us"_s << u"alt+46"_s << false << -1 << 1;
        QTest::newRow("Russian, Russian layout, Alt+En: Back")
            << u"ru"_s << u"ru"_s << u"alt+29"_s << true << -1 << 0;
        QTest::newRow("English, Russian layout, the Y key: Yes")
            << u"en"_s << u"ru"_s << u"29"_s << false << 0 << 0;
        QTest::newRow("English, Arabic layout, Alt+N: Next")
            << u"en"_s << u"ara"_s << u"alt+57"_s << false << -1 << 1;
        QTest::newRow("German, US layout, Alt+Z: Back")
            << u"de"_s << u"us"_s << u"alt+52"_s << true << -1 << 0;
        // The German Z's place types y on a US layout: one script, so only y counts.
        QTest::newRow("German, US layout, Alt+Y: nothing")
            << u"de"_s << u"us"_s << u"alt+29"_s << true << -1 << 1;
    }
    void lettersOnKeyboardLayouts()
    {
        QFETCH(QString, language);
        QFETCH(QString, layout);
        QFETCH(QString, key);
        QFETCH(bool, afterNext);
        QFETCH(int, option);
        QFETCH(int, position);

        installTranslations(QLocale(language));
        const auto english = qScopeGuard([] { installTranslations(QLocale::c()); });
        ProgramState state;
        beginNewTest(state, 1995);
        auto wizard = std::make_unique<QuestionWizard>(state.test);
        wizard->setAttribute(Qt::WA_DeleteOnClose, false);
        wizard->show();
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
        const auto optionButton = [&wizard](int index) {
            return wizard->findChild<QRadioButton *>(u"optAnswer_%1"_s.arg(index));
        };
        if (afterNext)
            wizard->findChild<QAbstractButton *>(u"cmdNext"_s)->click();
        const int startedAt = afterNext ? 1 : 0;
        QCOMPARE(wizard->currentPosition(), startedAt);
        // Another answer than the one the key picks, so that the key has to change it.
        optionButton(option == 1 ? 2 : 1)->setChecked(true);

        const ScopedKeyboardLayout active(layout);
        QVERIFY2(active.isSet(), "setxkbmap could not set the layout");
        // The display sends its new keymap before the key: Qt reads the key with it.
        QVERIFY(xdotool({u"key"_s, u"--clearmodifiers"_s, key}));
        if (option >= 0)
            QTRY_VERIFY(optionButton(option)->isChecked());
        if (position != startedAt) {
            QTRY_COMPARE(wizard->currentPosition(), position);
        } else if (option < 0) {
            // The digit 3 picks May Be on every layout here: once it has, the key before
            // it has been handled too.
            QVERIFY(xdotool({u"key"_s, u"--clearmodifiers"_s, u"12"_s}));
            QTRY_VERIFY(optionButton(2)->isChecked());
            QCOMPARE(wizard->currentPosition(), position);
        }
    }

    // Fifty whole tests with Start Again in one run keep no more memory at the fiftieth
    // than at the tenth, give or take a little.
    void memoryOverManyStartAgains()
    {
        if (AddressSanitizer)
            QSKIP("the sanitizer's own bookkeeping makes memory figures meaningless");
        QList<int> quits;
        ProgramState state;
        Program program(state, [&quits](int status) { quits.append(status); });
        QVERIFY(program.startProgram());
        qint64 atTenth = 0;
        qint64 atFiftieth = 0;
        for (int cycle = 1; cycle <= 50; ++cycle) {
            QPointer<WelcomeWindow> welcome = findWindow<WelcomeWindow>();
            QVERIFY(welcome && QTest::qWaitForWindowExposed(welcome));
            welcome->findChild<QAbstractButton *>(u"cmdTest"_s)->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<QuestionWizard> wizard = findWindow<QuestionWizard>();
            QVERIFY(wizard);
            auto *next = wizard->findChild<QAbstractButton *>(u"cmdNext"_s);
            for (int question = 0; question < QuestionCount; ++question) {
                wizard->findChild<QAbstractButton *>(u"optAnswer_%1"_s.arg(question % 3))->click();
                next->click();
            }
            // The last Next confirms the answers and hands over to the result.
            next->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<FrameWindow> frame = findWindow<FrameWindow>();
            QVERIFY(frame && QTest::qWaitForWindowExposed(frame));
            frame->findChild<QAbstractButton *>(u"cmdStart"_s)->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!frame);
            QTest::qWait(10);
            if (cycle == 10)
                atTenth = residentKilobytes();
            if (cycle == 50)
                atFiftieth = residentKilobytes();
        }
        QVERIFY(quits.isEmpty());
        program.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(atTenth > 0 && atFiftieth > 0);
        // Measured here over cycles 10 to 50: 52.5-53.4 MB at the tenth, +1.0 to +2.7 MB by the
        // fiftieth (about 50 kB a cycle of allocator and font caches settling). Four
        // megabytes leave room for that and a busier heap; windows kept alive by every cycle
        // grew the first thirty cycles by over 13 MB.
        const qint64 grown = atFiftieth - atTenth;
        qInfo("resident after cycle 10: %lld kB, after cycle 50: %lld kB", atTenth, atFiftieth);
        QVERIFY2(grown <= 4096, qPrintable(u"grew by %1 kB"_s.arg(grown)));
    }
};

RDZ_QTEST_MAIN_WITH_SELECTION_OWNER(X11Test)

#include "tst_x11.moc"
