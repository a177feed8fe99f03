// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "accessibilitycheck.h"
#include "app/program.h"
#include "engine/programstate.h"
#include "engine/settingsstore.h"
#include "engine/twips.h"
#include "findwindow.h"
#include "longtext.h"
#include "modalcloser.h"
#include "passes.h"
#include "printspool.h"
#include "programtest.h"
#include "replayableseeds.h"
#include "scoredresult.h"
#include "urlcatcher.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/richtextbox.h"
#include "windowcheck.h"
#include "windows/aboutbox.h"
#include "windows/framewindow.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A program whose end is recorded instead of leaving the event loop.
struct Run
{
    // Each status handed to the program's end callback lands here in order, so a test can check
    // that the program ended once with status 0 ({0}) or not at all (empty).
    QList<int> quits;
    // Declared before program on purpose: members are built in declaration order, and the
    // program's initializer takes this state, so it must already exist.
    ProgramState state;
    // The callback holds this, so the quits it fills belong to this Run; each test keeps its Run
    // on the stack for the whole body, which keeps the program and its callback alive as long as
    // its windows can end it.
    Program program{state, [this](int status) { quits.append(status); }, replayableSeeds(1995)};
};

// The frame as the wizard's hand-over leaves it: a scored test in the result window.
FrameWindow *showScoredResult(Run &run)
{
    // The answers go into the state before showResult, so the result window opens on an already
    // scored test.
    answerInTurn(run.state, {Answer::Yes, Answer::No, Answer::MayBe}, 45);
    run.program.showResult();
    // The frame is found among the application's windows rather than returned by showResult; a
    // missing frame, or one not exposed within qWaitForWindowExposed's default wait, gives
    // nullptr, which most callers check with QVERIFY.
    FrameWindow *frame = findWindow<FrameWindow>();
    return frame && QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
}

// Returns the character after the first '&', upper-cased, or a null QChar when the caption has
// none; "E&xit" gives 'X' and "Save &As" gives 'A'.
QChar accessKey(const QString &caption)
{
    const qsizetype at = caption.indexOf(u'&');
    // Upper case because Qt's key codes for letters are the upper-case Unicode values: 'f' would
    // not be Qt::Key_F.
    return at >= 0 ? caption.at(at + 1).toUpper() : QChar();
}

// Opens a menu of the frame with Alt and its access key, then picks the entry by its own key.
[[nodiscard]] bool chooseWithKeys(FrameWindow *frame, const QString &menuName,
                                  const QString &entryName)
{
    // QVERIFY and QTRY_VERIFY inside the lambda return from the lambda only, not from the test
    // slot; callers check the bool with QVERIFY, so a failure here still fails the row.
    return passes([&] {
        auto *menu = frame->findChild<QMenu *>(menuName);
        // The entry is searched on the frame, recursively, not on the menu, so the name must be
        // unique across the frame.
        auto *entry = frame->findChild<QAction *>(entryName);
        QVERIFY2(menu && entry, qPrintable(menuName + u'/' + entryName));
        // Alt plus the menu title's letter, sent to the frame: "&File" becomes Alt+F, "&Help"
        // becomes Alt+H.
        QTest::keyClick(frame, Qt::Key(accessKey(menu->title()).unicode()), Qt::AltModifier);
        // The popup opens after the key event is handled, so the visibility is polled, up to
        // QTRY's default timeout.
        QTRY_VERIFY(menu->isVisible());
        // Inside an open menu the entry's own letter is sent with no modifier, straight to the
        // menu widget.
        QTest::keyClick(menu, Qt::Key(accessKey(entry->text()).unicode()));
    });
}

// Takes an action of the frame the way the row says: a click on a widget or a menu entry.
[[nodiscard]] bool takeAction(FrameWindow *frame, const QString &how, const QString &name)
{
    // Rows of kind "file" and "help" go through the keyboard path; every other kind is handled
    // inside passes below.
    if (how == u"file" || how == u"help") {
        return chooseWithKeys(
            frame, how == u"file" ? QStringLiteral("mnuFile") : QStringLiteral("mnuHelp"), name);
    }
    return passes([&] {
        if (how == u"click") {
            // "click" works for any widget found by object name, buttons and link labels alike.
            auto *widget = frame->findChild<QWidget *>(name);
            QVERIFY2(widget, qPrintable(name));
            QTest::mouseClick(widget, Qt::LeftButton);
        } else if (how == u"bar") {
            auto *entry = frame->findChild<QAction *>(name);
            QVERIFY2(entry, qPrintable(name));
            // Menu bar entries have no widget of their own, so the click lands at the centre of
            // the entry's rectangle in the bar.
            QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {},
                              frame->menuBar()->actionGeometry(entry).center());
        } else {
            // A row naming an unknown kind fails in place instead of silently doing nothing.
            QFAIL(qPrintable(u"unknown action kind " + how));
        }
    });
}

// Takes a command of the frame past an open dialog, the way an accessibility client can:
// its button or menu entry by name, or (no name) the frame's close; then Start Again as
// the program runs it, and what was closed for good goes.
void commandPastDialog(Run &run, FrameWindow *frame, const QString &name)
{
    // An empty name means the frame's own close, called on the widget directly, past any modal
    // dialog.
    if (name.isEmpty())
        frame->close();
    else if (auto *button = frame->findChild<QAbstractButton *>(name))
        button->click();
    else
        frame->findChild<QAction *>(name)->trigger();
    // Start Again is then run too, as the program's own path runs it, so the test sees whether any
    // of these commands got through while the dialog was open.
    run.program.startAgain();
    // Flushes deleteLater'd objects now, so QPointers to windows that were closed for good already
    // read null when the caller checks them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaves the report scrolled to its end with the caret there, as after reading it.
void scrollReportToEnd(RichTextBox *report)
{
    QTextCursor cursor = report->textCursor();
    // Moving the caret to the end alone may not scroll all the way down, so the scroll bar is set
    // to its maximum explicitly below.
    cursor.movePosition(QTextCursor::End);
    report->setTextCursor(cursor);
    // After this both the caret position and the scroll value are above zero, which lets the tests
    // tell a reset to the top from no change.
    report->verticalScrollBar()->setValue(report->verticalScrollBar()->maximum());
}

// A top-level window that, on each close, counts the close and ends the program; two of them show
// whether ending the program from inside a close runs the end once.
class ClosingWindow : public QWidget
{
public:
    ClosingWindow(Program &program, const QString &name) : m_program(program)
    {
        setObjectName(name);
        // An accepted close schedules the widget's deletion, so QPointers to it turn null once
        // deferred deletes are flushed.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    // Counts closeEvent calls; 1 after the end means the end closed each window exactly once.
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        // The close is accepted before the end starts, so this window is already closing when
        // endProgram goes round the others.
        event->accept();
        // When endProgram closes the second window, that window's closeEvent calls endProgram
        // again while the first call is still running; endProgramRunsOnce checks that this nested
        // call adds no second end.
        m_program.endProgram();
    }

private:
    // Held by reference, so the Program must outlive the window; in endProgramRunsOnce the windows
    // are deleted by the deferred-delete flush before the Run leaves scope.
    Program &m_program;
};

} // namespace

// Each slot builds its own Run and shows a fresh result, so no row depends on what an earlier row
// left; many rows are tagged with the object name that the slot then looks up through
// QTest::currentDataTag().
class FrameTest : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void frameWindow();
    // Qt Test runs each slot once per row of its _data twin, fetching the columns with QFETCH.
    void buttons_data();
    void buttons();
    void menus_data();
    void menus();
    void pageKeys_data();
    void pageKeys();
    void arrangeButtons_data();
    void arrangeButtons();
    void resultFollowsFrame();
    void horizontalScrollBar_data();
    void horizontalScrollBar();
    void closingPaths_data();
    void closingPaths();
    void endProgramRunsOnce();
    void commandsWaitWhileTheSaveDialogIsOpen_data();
    void commandsWaitWhileTheSaveDialogIsOpen();
    void commandsWaitWhileTheDocumentPrints_data();
    void commandsWaitWhileTheDocumentPrints();
    void modalWindowsBringReportToTop_data();
    void modalWindowsBringReportToTop();
    void switchingApplicationsKeepsReport();
    void aboutBox_data();
    void aboutBox();
    void aboutBoxIsAFixedDialogClosedByEnter();
    void keyboardReachesTheOfferInFrontOnly();
    void startAgainRunsTheReminderAgain_data();
    void startAgainRunsTheReminderAgain();
    void tabGoesRoundTheFrame_data();
    void tabGoesRoundTheFrame();
    void keysLeaveTheReport_data();
    void keysLeaveTheReport();
    void shortcuts_data();
    void shortcuts();
    void boxesFromMenusLetTheCallerGoOn_data();
    void boxesFromMenusLetTheCallerGoOn();
    void linksReadAsLinks_data();
    void linksReadAsLinks();
};

void FrameTest::frameWindow()
{
    Run run;
    FrameWindow *frame = showScoredResult(run);
    QVERIFY(frame);
    // Object names are what other tests and accessibility clients search for, so they are checked
    // as exactly as the title.
    QCOMPARE(frame->objectName(), QStringLiteral("frmMDI"));
    QCOMPARE(frame->windowTitle(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
    QVERIFY(!frame->windowIcon().isNull());
    QVERIFY(frame->isMaximized());

    auto *top = frame->findChild<QWidget *>(QStringLiteral("picTop"));
    auto *bottom = frame->findChild<QWidget *>(QStringLiteral("picBottom"));
    QVERIFY(top && bottom);
    const QRect area = frame->documentArea()->geometry();
    QCOMPARE(top->height(), 67);
    QCOMPARE(bottom->height(), 43);
    QCOMPARE(top->width(), frame->centralWidget()->width());
    QCOMPARE(bottom->width(), frame->centralWidget()->width());
    // QRect::bottom() is top + height - 1, hence the + 1: a band from 0 with height 67 ends at 66,
    // and the document area must start at 67, with no gap or overlap.
    QCOMPARE(top->geometry().bottom() + 1, area.top());
    QCOMPARE(area.bottom() + 1, bottom->geometry().top());
    // The lower band reaches the bottom of the central widget exactly.
    QCOMPARE(bottom->geometry().bottom() + 1, frame->centralWidget()->height());
    for (QWidget *band : {top, bottom}) {
        // Both bands fill their own background, so the palette colour below is what the user sees.
        QVERIFY(band->autoFillBackground());
        QCOMPARE(band->palette().color(QPalette::Window), QColor(255, 128, 0));
    }
    // The document area holds the result window and nothing else.
    QCOMPARE(frame->documentArea()->subWindowList(), {findWindow<ResultWindow>()});

    // Restored, the client area is 9135 x 3195 twips, centred on the screen to the pixel
    // (half a pixel off where the sizes differ by an odd number).
    frame->showNormal();
    QTRY_VERIFY(!frame->isMaximized());
    // QTRY because leaving the maximised state and the new size arrive through the window system
    // after showNormal returns.
    QTRY_COMPARE(frame->centralWidget()->size(), Twips::size(9135, 3195));
    const QRect client(frame->centralWidget()->mapToGlobal(QPoint(0, 0)),
                       frame->centralWidget()->size());
    const QRect screen = frame->screen()->availableGeometry();
    // Centres compared doubled stay integers: twice the left edge plus the width is twice the
    // centre. A client 611 wide at x 206 gives 412 + 611 = 1023 against 1024 for a screen from 0
    // with width 1024, off by 1, which is allowed.
    const QPoint twiceOffCentre = (client.topLeft() * 2 + QPoint(client.width(), client.height())) -
                                  (screen.topLeft() * 2 + QPoint(screen.width(), screen.height()));
    // One unit of the doubled difference is half a pixel, so at most 1 in each direction means
    // centred to the half pixel.
    QVERIFY2(qAbs(twiceOffCentre.x()) <= 1 && qAbs(twiceOffCentre.y()) <= 1,
             qPrintable(QStringLiteral("client area %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(client.x())
                            .arg(client.y())
                            .arg(client.width())
                            .arg(client.height())
                            .arg(screen.width())
                            .arg(screen.height())));

    // The fully-branded offer lies in front of the co-branding one, in the same place.
    auto *cobrand = frame->findChild<LinkLabel *>(QStringLiteral("lblCobrand"));
    auto *fullBrand = frame->findChild<LinkLabel *>(QStringLiteral("lblFullBrand"));
    QVERIFY(cobrand && fullBrand);
    // The pixel at (5, 5) of the band belongs to the fully-branded label, so it is stacked above
    // the co-branding one, which has the same rectangle.
    QCOMPARE(bottom->childAt(5, 5), fullBrand);
    QCOMPARE(cobrand->geometry(), Twips::rect(0, 0, 7785, 615));
    QCOMPARE(fullBrand->geometry(), cobrand->geometry());
    // The '&' in the label's text is plain text with spaces round it, not an access key marker.
    QVERIFY(cobrand->text().contains(QStringLiteral("site's name &  link here. See \"Help\"")));
    for (LinkLabel *link : {cobrand, fullBrand}) {
        // Both offers look like links: bold, underlined, blue, with a pointing-hand cursor.
        QVERIFY(link->font().bold() && link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Each row is tagged with the button's object name; top and height are in twips and go through
// Twips::toPixels in the test.
void FrameTest::buttons_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");

    QTest::newRow("cmdSave") << "picTop"
                             << "&Save" << 90 << 765 << false;
    QTest::newRow("cmdStart") << "picTop"
                              << "&Start Again" << 90 << 375 << false;
    QTest::newRow("cmdDonate") << "picTop"
                               << "&Donate" << 510 << 375 << true;
    QTest::newRow("cmdExit") << "picBottom"
                             << "E&xit" << 60 << 465 << false;
}

void FrameTest::buttons()
{
    QFETCH(QString, band);
    QFETCH(QString, caption);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(bool, bold);

    Run run;
    FrameWindow *frame = showScoredResult(run);
    auto *button = frame->findChild<QPushButton *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), band);
    QCOMPARE(button->text(), caption);
    // Position and size are compared after conversion, so a change in the twips factor moves
    // expected and actual together.
    QCOMPARE(button->y(), Twips::toPixels(top));
    QCOMPARE(button->height(), Twips::toPixels(height));
    // All four buttons share one width of 1290 twips.
    QCOMPARE(button->width(), Twips::toPixels(1290));
    QCOMPARE(button->font().bold(), bold);
    // The font size is compared as an exact double, 8.25 points.
    QCOMPARE(button->font().pointSizeF(), 8.25);
}

// Each entry reads "objectName=text", with "-" for a separator; an empty menu name stands for the
// menu bar itself.
void FrameTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");

    // The menu bar row lists the top-level entries, including Donate and Make Money Online, which
    // have no popup of their own.
    QTest::newRow("menu bar") << QString()
                              << QStringList{u"mnuFile=&File"_s, u"mnuHelp=&Help"_s,
                                             u"mnuDonate=&Donate"_s,
                                             u"mnuMakeMoney=Make Money &Online"_s};
    QTest::newRow("file") << u"mnuFile"_s
                          << QStringList{u"mnuSave=Save &As"_s, u"mnuFileSep1=-"_s,
                                         u"mnuStart=&Start Again"_s, u"mnuFileSep2=-"_s,
                                         u"mnuExit=&Exit"_s};
    QTest::newRow("help") << u"mnuHelp"_s << QStringList{u"mnuOnline=&Online Help"_s,
                                                         u"mnuVisit=&Visit Us Online"_s,
                                                         u"mnuHelpSep1=-"_s,
                                                         u"mnuUpdate=Check for Software &Update"_s,
                                                         u"mnuHelpSep2=-"_s,
                                                         u"mnuAbout=&About Software"_s};
}

void FrameTest::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);

    Run run;
    FrameWindow *frame = showScoredResult(run);
    QList<QAction *> actions;
    if (menu.isEmpty()) {
        actions = frame->menuBar()->actions();
    } else {
        auto *popup = frame->findChild<QMenu *>(menu);
        QVERIFY(popup);
        actions = popup->actions();
    }
    QStringList seen;
    // The list is compared in order, so a moved entry or separator fails the row as surely as a
    // renamed one.
    for (const QAction *action : actions)
        seen.append(action->objectName() + u'=' +
                    (action->isSeparator() ? QStringLiteral("-") : action->text()));
    QCOMPARE(seen, entries);
}

// "how" is a kind known to takeAction, or "about" for a link inside the About box; pageKey is the
// single key the URL catcher must report.
void FrameTest::pageKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageKey");

    QTest::newRow("cmdDonate") << "click"
                               << "cmdDonate"
                               << "donate";
    QTest::newRow("mnuDonate") << "bar"
                               << "mnuDonate"
                               << "donate";
    QTest::newRow("mnuOnline") << "help"
                               << "mnuOnline"
                               << "help-web-page";
    QTest::newRow("mnuVisit") << "help"
                              << "mnuVisit"
                              << "home-page";
    QTest::newRow("mnuUpdate") << "help"
                               << "mnuUpdate"
                               << "download-web-page";
    QTest::newRow("lblFullBrand") << "click"
                                  << "lblFullBrand"
                                  << "fully-branded";
    QTest::newRow("lblCobrand") << "click"
                                << "lblCobrand"
                                << "co-brand";
    QTest::newRow("About lblHomePage") << "about"
                                       << "lblHomePage"
                                       << "home-page";
    QTest::newRow("About lblCoBrand") << "about"
                                      << "lblCoBrand"
                                      << "fully-branded";
}

void FrameTest::pageKeys()
{
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QString, pageKey);

    Run run;
    UrlCatcher catcher;
    FrameWindow *frame = showScoredResult(run);
    // The About box is modal, so its links are clicked from the closer's callback, which receives
    // the box once it is open.
    if (how == u"about") {
        ModalCloser closer([&name](QWidget *about) {
            auto *link = about->findChild<LinkLabel *>(name);
            QVERIFY(link);
            QTest::mouseClick(link, Qt::LeftButton);
            // OK is clicked after the link so the box closes and chooseWithKeys can go on.
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        // The About box is reached with Alt+H and then A, the way a keyboard user opens it.
        QVERIFY(chooseWithKeys(frame, QStringLiteral("mnuHelp"), QStringLiteral("mnuAbout")));
        // The box opens after the key has been handled, so its appearance is polled.
        QTRY_VERIFY(closer.dialogSeen());
    } else {
        QVERIFY(takeAction(frame, how, name));
    }
    // Exactly one page: none, or the same page opened twice, both fail.
    QTRY_COMPARE(catcher.pageKeys(), QStringList{pageKey});
    // Pages open at once: no question first.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// 1590 twips come to 106 pixels in these rows: 700 - 106 = 594 for the right column and 594 - 106
// = 488 for Save; at 204, Save lands at 98 - 106 = -8, partly off the left edge.
void FrameTest::arrangeButtons_data()
{
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("rightLeft");
    QTest::addColumn<int>("saveLeft");

    // Lefts in pixels: frame width - 1290 - 300 twips, and 1590 twips further left for Save.
    QTest::newRow("wide") << 700 << 594 << 488;
    // The narrowest row keeps the same arithmetic, so a negative left is expected rather than
    // clamped.
    QTest::newRow("narrowest") << 204 << 98 << -8;
}

void FrameTest::arrangeButtons()
{
    QFETCH(int, frameWidth);
    QFETCH(int, rightLeft);
    QFETCH(int, saveLeft);

    Run run;
    FrameWindow *frame = showScoredResult(run);
    frame->showNormal();
    // The width asked for is the outer one, borders included.
    frame->resize(frameWidth - (frame->frameGeometry().width() - frame->width()), 400);
    QTRY_COMPARE(frame->frameGeometry().width(), frameWidth);
    // Exit, Start Again and Donate share one left edge, in both bands.
    for (const char *name : {"cmdExit", "cmdStart", "cmdDonate"})
        QTRY_COMPARE(frame->findChild<QPushButton *>(QString::fromLatin1(name))->x(), rightLeft);
    QCOMPARE(frame->findChild<QPushButton *>(QStringLiteral("cmdSave"))->x(), saveLeft);
    // Where Exit slides over the offers, the button stays in front and takes the click.
    auto *exit = frame->findChild<QPushButton *>(QStringLiteral("cmdExit"));
    // childAt at the centre of Exit returns Exit itself, so a click there reaches the button and
    // not the offer under it.
    QCOMPARE(exit->parentWidget()->childAt(exit->geometry().center()), exit);
}

void FrameTest::resultFollowsFrame()
{
    Run run;
    FrameWindow *frame = showScoredResult(run);
    ResultWindow *result = findWindow<ResultWindow>();
    RichTextBox *report = result->reportBox();
    QWidget *viewport = frame->documentArea()->viewport();
    // The report box ends 500 twips above the window's lower edge; the window fills the
    // area's height, but keeps a few lines of its report, below which the area scrolls it.
    const Design::Control &box =
        ResultWindow::design().controls[Design::indexOf(ResultWindow::design(), "RTB")];
    const int leastReport = Twips::toPixels(box.minimumHeight);
    // The window's least height: report top, least report height and bottom gap in pixels, plus
    // the window's own frame, its height minus its contents height.
    const int least = Twips::toPixels(box.twips.y()) + leastReport +
                      Twips::toPixels(box.bottomGap) + result->height() -
                      result->contentsRect().height();
    const auto fillsArea = [&] {
        // The window is as tall as the viewport, or the least height when the viewport is shorter,
        // and the report ends its bottom gap above the window's contents edge.
        return result->height() == std::max(viewport->height(), least) &&
               report->geometry().bottom() + 1 ==
                   result->contentsRect().height() - Twips::toPixels(box.bottomGap);
    };
    QTRY_VERIFY(fillsArea());

    frame->showNormal();
    // A restored size where the viewport is still taller than the least height.
    frame->resize(600, 500);
    QTRY_COMPARE(frame->height(), 500);
    QTRY_VERIFY(fillsArea());

    // Too small for the report: the window keeps a few lines of it, and the area scrolls.
    frame->resize(frame->minimumSize());
    QTRY_COMPARE(frame->size(), frame->minimumSize());
    QTRY_VERIFY(fillsArea());
    // At the frame's minimum size the viewport is shorter than the window needs, so the least
    // height applies and the area scrolls it.
    QVERIFY(viewport->height() < least);
    const int reportHeight = report->height();
    QCOMPARE(reportHeight, leastReport);
    // Save sits 212 pixels from the outer right edge: 1290 + 300 + 1590 twips, 3180 twips, at the
    // 15 twips per pixel of the arrangeButtons rows.
    QCOMPARE(frame->findChild<QPushButton *>(QStringLiteral("cmdSave"))->x(),
             frame->frameGeometry().width() - 212);

    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());
    // Minimising must not lay the report out again at a smaller size.
    QCOMPARE(report->height(), reportHeight);

    frame->showMaximized();
    QTRY_VERIFY(frame->isMaximized());
    QTRY_VERIFY(fillsArea());
    // None of the resizes above opened a modal box.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// widthShort is how many pixels narrower than the result window the document area is made; one
// pixel is already enough for a bar.
void FrameTest::horizontalScrollBar_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("widthShort");
    QTest::addColumn<bool>("barShown");

    // Width the frame's document area lacks for the result window, in pixels.
    QTest::newRow("maximised on the screen") << true << 0 << false;
    QTest::newRow("exactly as wide as the result window") << false << 0 << false;
    QTest::newRow("a pixel narrower") << false << 1 << true;
    QTest::newRow("much narrower") << false << 200 << true;
}

void FrameTest::horizontalScrollBar()
{
    QFETCH(bool, maximised);
    QFETCH(int, widthShort);
    QFETCH(bool, barShown);

    Run run;
    ProgramState &state = run.state;
    // A result with answers of a different size from showScoredResult's.
    answerInTurn(state, {Answer::Yes}, 504);
    run.program.showResult();
    FrameWindow *frame = findWindow<FrameWindow>();
    QVERIFY(frame);
    ResultWindow *result = findWindow<ResultWindow>();
    QMdiArea *area = frame->documentArea();
    QScrollBar *bar = area->horizontalScrollBar();
    // The frame is laid out at its restored size, narrower than the result window, before
    // it is maximised: the first picture drawn maximised already has no bar, and the
    // result window fills the height without a second layout.
    QTRY_VERIFY(frame->isMaximized() && area->width() > result->width());
    // Maximised, the area is wider than the result window, so no horizontal bar shows.
    QVERIFY(!bar->isVisible());
    QCOMPARE(result->height(), area->viewport()->height());

    if (!maximised) {
        frame->showNormal();
        QTRY_VERIFY(!frame->isMaximized());
        // The area spans the frame's inner width, so this width leaves the viewport exactly
        // widthShort pixels narrower than the window, as the next line waits to see.
        frame->resize(result->width() - widthShort, frame->height());
        QTRY_COMPARE(area->maximumViewportSize().width(), result->width() - widthShort);
    }
    QTRY_COMPARE(bar->isVisible(), barShown);
    // The horizontal bar takes viewport height, and the window must follow it so no vertical bar
    // appears.
    QTRY_COMPARE(result->height(), area->viewport()->height());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    if (!barShown)
        return;

    // The bar reaches the right-hand part of the result window...
    bar->setValue(bar->maximum());
    QTRY_COMPARE(result->geometry().right(), area->viewport()->width() - 1);
    // ...and once the frame is wide again, the whole window is back in view without it.
    frame->showMaximized();
    QTRY_VERIFY(!bar->isVisible());
    // Maximised again, the window is back at the left edge, not left scrolled.
    QCOMPARE(result->x(), 0);
}

// "ends" tells whether the path ends the program; the two Start Again rows go back to the welcome
// window instead.
void FrameTest::closingPaths_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ends");

    QTest::newRow("cmdExit") << "click"
                             << "cmdExit" << true;
    QTest::newRow("File > Exit") << "file"
                                 << "mnuExit" << true;
    // The close box has no widget to click, so the row carries no name and the test closes the
    // platform window.
    QTest::newRow("close box") << "close box" << QString() << true;
    QTest::newRow("cmdStart") << "click"
                              << "cmdStart" << false;
    QTest::newRow("File > Start Again") << "file"
                                        << "mnuStart" << false;
}

void FrameTest::closingPaths()
{
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(bool, ends);

    Run run;
    QSignalSpy ended(&run.program, &Program::ended);
    // QPointers become null when the windows are deleted, which is how their going is checked.
    QPointer<FrameWindow> frame = showScoredResult(run);
    QVERIFY(frame);
    QPointer<ResultWindow> result = findWindow<ResultWindow>();
    if (how == u"close box")
        frame->windowHandle()->close();
    else
        QVERIFY(takeAction(frame, how, name));
    // Deletions scheduled by the close or by Start Again happen here, before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(findWindow<FrameWindow>(), nullptr);
    // QTRY in case the frame's deletion is scheduled by a later posted event.
    QTRY_VERIFY(!frame);
    QVERIFY(!result);
    // One ended signal and one quit with status 0 on the closing paths, none on Start Again.
    QCOMPARE(ended.count(), ends ? 1 : 0);
    QCOMPARE(run.quits, ends ? QList<int>{0} : QList<int>{});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (ends) {
        // Nothing at all stays visible once the program has ended.
        QCOMPARE(visibleTopLevelWindows(), QStringList());
        return;
    }
    QVERIFY(findWindow<WelcomeWindow>());
    // Only the window named frmMain stays visible, with a WelcomeWindow now present.
    QCOMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
    // The next result comes in a fresh frame and window.
    QVERIFY(!findWindow<ResultWindow>());
}

void FrameTest::commandsWaitWhileTheSaveDialogIsOpen_data()
{
    // Object names of the frame's buttons and menu entries; the empty name stands for the frame's
    // close.
    QTest::addColumn<QString>("name");
    // Pressed the way an accessibility client does: straight on the control, past the
    // dialog's modality.
    QTest::newRow("Start Again button") << "cmdStart";
    QTest::newRow("File > Start Again") << "mnuStart";
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("Save button") << "cmdSave";
    QTest::newRow("Help > About") << "mnuAbout";
    QTest::newRow("close") << "";
}

void FrameTest::commandsWaitWhileTheSaveDialogIsOpen()
{
    QFETCH(QString, name);
    Run run;
    QPointer<FrameWindow> frame = showScoredResult(run);
    QVERIFY(frame);
    QPointer<QWidget> document;
    // Set inside the innermost callback while the file box is still open, and read once all boxes
    // are gone.
    bool dialogSurvived = false;
    bool realDialog = false;
    {
        // The frame's Save opens the document window first; this callback receives it.
        ModalCloser onDocument([&](QWidget *dialog) {
            document = dialog;
            // Declared inside the outer callback, this closer only watches while the document
            // window is open, and so receives the box the document's Save opens.
            ModalCloser onFileDialog([&](QWidget *fileDialog) {
                // The row only counts when the box opened is a real QFileDialog.
                realDialog = qobject_cast<QFileDialog *>(fileDialog);
                QPointer<QWidget> open(fileDialog);
                // The command reaches the frame while the file box is open, as an accessibility
                // client can send it.
                commandPastDialog(run, frame, name);
                // Read straight after the command: the box, the document window and the visible
                // frame must all still be there.
                dialogSurvived = open && document && frame && frame->isVisible();
                // Closes the file box so the document's Save click can return.
                if (open)
                    open->close();
            });
            auto *save = dialog->findChild<QAbstractButton *>(QStringLiteral("cmdSave"));
            QVERIFY(save);
            // Returns once the inner callback has closed the file box; the document window is then
            // closed if still there.
            save->click();
            if (document)
                document->close();
        });
        // The closers are scoped to this block, so they stop watching before the checks below.
        frame->findChild<QAbstractButton *>(QStringLiteral("cmdSave"))->click();
    }
    QVERIFY(realDialog);
    QVERIFY2(dialogSurvived, "the dialog and the windows under it stayed while it was open");
    // Neither the command nor the extra Start Again ended the program or went back to the welcome
    // window.
    QVERIFY(run.quits.isEmpty());
    QVERIFY(!findWindow<WelcomeWindow>());
    QCOMPARE(visibleTopLevelWindows(), QStringList{u"frmMDI"_s});
    // Once the dialog is closed the frame's commands work again.
    frame->findChild<QAbstractButton *>(QStringLiteral("cmdStart"))->click();
    QVERIFY(findWindow<WelcomeWindow>());
    // Ends the program at the close of the row, with the welcome window open.
    run.program.endProgram();
}

void FrameTest::commandsWaitWhileTheDocumentPrints_data()
{
    // The same commands as the save rows, plus closing the document window and ending the program.
    commandsWaitWhileTheSaveDialogIsOpen_data();
    QTest::newRow("the document window's close") << "document";
    QTest::newRow("the program's end") << "end";
}

// While the document window prints a long document in a worker thread, the frame's
// commands stay refused as long as the document window is open, and the print ends
// complete; closing the document window cancels the print and closes it at once, and
// the program's end, while the job still lays the document out, is over within 2 s.
void FrameTest::commandsWaitWhileTheDocumentPrints()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The print goes to a PDF in a temporary folder, so each row has its own file, removed with
    // the folder.
    const QString pdf = folder.filePath(u"printed.pdf"_s);
    Run run;
    QPointer<FrameWindow> frame = showScoredResult(run);
    QVERIFY(frame);
    QString text;
    bool duringPrint = false;
    bool windowsSurvived = false;
    bool closedAtOnce = false;
    bool printEnded = false;
    QPointer<QWidget> documentWindow;
    QElapsedTimer sinceTheEnd;
    {
        ModalCloser onDocument([&](QWidget *dialog) {
            // A QPointer, because ending the program or closing can delete the window while the
            // callback still runs.
            QPointer<ResultDocumentWindow> document = qobject_cast<ResultDocumentWindow *>(dialog);
            QVERIFY(document);
            document->setPdfPrintTarget(pdf);
            // The spy is made before the print starts, so an end that comes quickly is not missed.
            QSignalSpy ended(document.data(), &ResultDocumentWindow::printEnded);
            // The returned text is what the printed PDF's words are compared with.
            text = appendLongText(*dialog->findChild<RichTextBox *>(QStringLiteral("RTB")), 1);
            dialog->findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
            // Read straight after the click: the print must still be running when the command
            // arrives.
            duringPrint = document->isPrinting();
            documentWindow = dialog;
            if (name == u"end") {
                // The clock starts before the end, so the 2 s limit covers the whole end.
                sinceTheEnd.start();
                run.program.endProgram();
                // The window must be gone or hidden when endProgram returns, without waiting for
                // the print.
                closedAtOnce = !document || !document->isVisible();
                return;
            }
            if (name == u"document") {
                document->close();
                // Closing the document window during the print must hide it at once.
                closedAtOnce = !document || !document->isVisible();
                return;
            }
            commandPastDialog(run, frame, name);
            windowsSurvived = document && document->isVisible() && frame && frame->isVisible();
            // Waits up to 60 s for the worker's print to end, with the window still open.
            printEnded = ended.wait(60000);
            if (document)
                document->close();
        });
        frame->findChild<QAbstractButton *>(QStringLiteral("cmdSave"))->click();
    }
    QVERIFY2(duringPrint, "the command came while the document printed");
    if (name == u"end") {
        // The closed window goes, and its job with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!documentWindow);
        // Measured from the start of endProgram, including the deletion of the window.
        QVERIFY2(sinceTheEnd.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(sinceTheEnd.elapsed())));
        QVERIFY(closedAtOnce);
        QCOMPARE(run.quits, QList<int>{0});
        QVERIFY2(!QFile::exists(pdf), "a cancelled print leaves no file");
        // The frame refuses to close while its document window is open, so the end closes
        // it or not depending on the order of the windows; the program's quit ends every
        // event loop either way. Nothing else stays.
        if (frame)
            frame->close();
        QVERIFY2(visibleTopLevelWindows().isEmpty(),
                 qPrintable(visibleTopLevelWindows().join(u", ")));
        return;
    }
    if (name == u"document") {
        QVERIFY(closedAtOnce);
        // Polled, since the file can still be there for a moment after the close has cancelled the
        // job.
        QTRY_VERIFY2(!QFile::exists(pdf), "a cancelled print leaves no file");
    } else {
        QVERIFY2(windowsSurvived, "the document window and the frame stayed while it printed");
        QVERIFY(printEnded);
        // The PDF's words match the appended text word for word, the text's runs of white space
        // squeezed to single spaces.
        QCOMPARE(printedWords(pdfText(pdf)), text.simplified().split(u' '));
    }
    QVERIFY(run.quits.isEmpty());
    QVERIFY(!findWindow<WelcomeWindow>());
    // The command was refused: the frame is the only visible window and no welcome window opened.
    QCOMPARE(visibleTopLevelWindows(), QStringList{u"frmMDI"_s});
    run.program.endProgram();
}

void FrameTest::endProgramRunsOnce()
{
    Run run;
    QSignalSpy ended(&run.program, &Program::ended);
    QPointer<FrameWindow> frame = showScoredResult(run);
    // Two top-level windows outside the frame, each of which ends the program when it closes.
    auto *first = new ClosingWindow(run.program, QStringLiteral("first"));
    auto *second = new ClosingWindow(run.program, QStringLiteral("second"));
    QPointer<ClosingWindow> firstAlive = first;
    QPointer<ClosingWindow> secondAlive = second;
    first->show();
    second->show();

    // The first window's own close starts the end; the others close with their own handling.
    first->close();
    // First was closed only by this call, not a second time by the end it started.
    QCOMPARE(first->closes, 1);
    QCOMPARE(second->closes, 1);
    QVERIFY(!second->isVisible());
    // The frame is hidden, or already deleted.
    QVERIFY(!frame || !frame->isVisible());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.quits, QList<int>{0});

    // A later call after the end has finished adds no signal and no quit.
    run.program.endProgram();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.quits, QList<int>{0});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Each of the three windows was deleted by the end.
    QVERIFY(!firstAlive && !secondAlive && !frame);
}

// The window column is the object name of the modal box the action must open.
void FrameTest::modalWindowsBringReportToTop_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("window");

    QTest::newRow("Help > About Software") << "help"
                                           << "mnuAbout"
                                           << "frmAbout";
    QTest::newRow("cmdSave") << "click"
                             << "cmdSave"
                             << "frmSave";
    QTest::newRow("File > Save As") << "file"
                                    << "mnuSave"
                                    << "frmSave";
}

void FrameTest::modalWindowsBringReportToTop()
{
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QString, window);

    Run run;
    FrameWindow *frame = showScoredResult(run);
    RichTextBox *report = findWindow<ResultWindow>()->reportBox();
    scrollReportToEnd(report);
    // The report must start away from the top, or the reset checked below could not be told from
    // no change.
    QVERIFY(report->textCursor().position() > 0);
    QVERIFY(report->verticalScrollBar()->value() > 0);

    QString opened;
    bool modalOverFrame = false;
    ModalCloser closer([&](QWidget *dialog) {
        opened = dialog->objectName();
        // Application-modal: the frame takes no input until it closes.
        modalOverFrame = dialog->windowModality() == Qt::ApplicationModal &&
                         dialog->parentWidget() == frame && dialog->isVisible();
        // Closing at once lets the action that opened the box return.
        dialog->close();
    });
    QVERIFY(takeAction(frame, how, name));
    QTRY_VERIFY(closer.dialogSeen());
    QCOMPARE(opened, window);
    QVERIFY(modalOverFrame);

    // Opening a modal box brings the report back to its start: caret at 0 and scroll bar at 0.
    QCOMPARE(report->textCursor().position(), 0);
    QCOMPARE(report->verticalScrollBar()->value(), 0);
    QVERIFY(frame->isVisible());
    QVERIFY(run.quits.isEmpty());
}

void FrameTest::switchingApplicationsKeepsReport()
{
    Run run;
    FrameWindow *frame = showScoredResult(run);
    RichTextBox *report = findWindow<ResultWindow>()->reportBox();
    scrollReportToEnd(report);
    const int position = report->textCursor().position();
    const int scrolled = report->verticalScrollBar()->value();

    // What the program sees when the user leaves for another application and comes back.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!frame->isActiveWindow());
    QApplication::setActiveWindow(frame);
    QTRY_VERIFY(frame->isActiveWindow());

    // Unlike a modal box, only activating the frame again leaves the caret and the scroll where
    // the user left them.
    QCOMPARE(report->textCursor().position(), position);
    QCOMPARE(report->verticalScrollBar()->value(), scrolled);
}

// Row tags are the names of the controls in the About box's design; caption is the shown text and
// bold its font weight.
void FrameTest::aboutBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Label2") << "RO Dezizoviz Izuvaded v1.95" << true;
    QTest::newRow("Label1")
        << "RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your "
           "personality and analyze your nature. It is principally a diagnostic tool for one's "
           "emotional and expressive outlook on life, which empowers to understand better about "
           "self and others. It plots the 9 distinct personality types and depicts how these "
           "types move during stressful and under flourishing situations."
        << false;
    QTest::newRow("lblHomePage") << "Click here to visit www.orvane.example" << false;
    QTest::newRow("Label3") << "Home Business Opportunity. Start your own Internet business and "
                               "make money online. Get this software fully branded for your "
                               "website."
                            << true;
    QTest::newRow("lblCoBrand") << "Click here for more details." << false;
    QTest::newRow("cmdOK") << "OK" << false;
}

void FrameTest::aboutBox()
{
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    const char *name = QTest::currentDataTag();
    // Design::indexOf is checked against a negative result so that a tag missing from the design
    // fails cleanly.
    const qsizetype index = Design::indexOf(AboutBox::design(), name);
    QVERIFY(index >= 0);
    const QRect twips = AboutBox::design().controls[index].twips;
    // Controls sized to their text have only their position fixed by the design.
    const bool sizedToText = AboutBox::design().controls[index].sizing == Design::Sizing::Text;

    // Built directly, without a program or menu, so only its layout and looks are checked.
    AboutBox about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
    // The box's size is its design size, converted from twips.
    QCOMPARE(about.size(),
             Twips::size(AboutBox::design().twips.width(), AboutBox::design().twips.height()));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(255, 128, 0));
    auto *picture = about.findChild<QLabel *>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    // The picture is a 32 by 32 icon at 10, 10 pixels, not a twips position.
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));
    QCOMPARE(picture->pos(), QPoint(10, 10));

    auto *control = about.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    const QRect expected = Twips::rect(twips.left(), twips.top(), twips.width(), twips.height());
    // A text-sized control's size follows its text and font, so only its top-left is compared.
    if (sizedToText)
        QCOMPARE(control->pos(), expected.topLeft());
    else
        QCOMPARE(control->geometry(), expected);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        // The accessible name equals the shown caption, so a screen reader reads what is on
        // screen.
        QCOMPARE(label->accessibleName(), caption);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // White text with no background of its own, so the box's orange shows behind it.
        QVERIFY(!label->autoFillBackground());
    } else {
        QCOMPARE(qobject_cast<QPushButton *>(control)->text(), caption);
    }
    QCOMPARE(control->font().bold(), bold);
}

void FrameTest::aboutBoxIsAFixedDialogClosedByEnter()
{
    Run run;
    UrlCatcher catcher;
    FrameWindow *frame = showScoredResult(run);
    Qt::WindowFlags flags;
    QString focused;
    bool closedByEnter = false;
    ModalCloser closer([&](QWidget *about) {
        // The window flags are read while the box is open.
        flags = about->windowFlags();
        // Shown is not yet active: the focus comes with the activation (a dialog counts as
        // active with its owner, so the wait is on the application's active window).
        QTRY_COMPARE(QApplication::activeWindow(), about);
        focused =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // Enter goes to whatever holds the focus; with OK focused it works as pressing OK.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Read at once: the box must have closed during the key press itself.
        closedByEnter = !about->isVisible();
        // Closes the box if Enter did not, so the opening menu action can return.
        about->close();
    });
    QVERIFY(chooseWithKeys(frame, QStringLiteral("mnuHelp"), QStringLiteral("mnuAbout")));
    QTRY_VERIFY(closer.dialogSeen());

    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY2(!(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)),
             "a fixed box has only its close button");
    QCOMPARE(focused, QStringLiteral("cmdOK"));
    QVERIFY2(closedByEnter, "Enter works as OK");
    // Enter on OK opens no page.
    QVERIFY(catcher.urls.isEmpty());
}

void FrameTest::keyboardReachesTheOfferInFrontOnly()
{
    Run run;
    UrlCatcher catcher;
    FrameWindow *frame = showScoredResult(run);
    QVERIFY(frame);
    // Keys only reach a window that is active.
    QVERIFY(QTest::qWaitForWindowActive(frame));
    // Tab stays inside the result window while the report has the focus; from the frame's
    // own buttons it goes round the bands.
    frame->findChild<QPushButton *>(QStringLiteral("cmdStart"))->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // At most 40 presses, stopping once the fully-branded label has the focus; every focus reached
    // is logged for the failure message.
    for (int press = 0; press < 40 && !reached.contains(u"lblFullBrand"_s); ++press) {
        // Falls back to the frame when nothing has the focus, so a key is still delivered.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame,
                        Qt::Key_Tab);
        if (QWidget *focus = QApplication::focusWidget())
            reached.append(focus->objectName());
    }
    QVERIFY2(reached.contains(u"lblFullBrand"_s), qPrintable(reached.join(u", ")));
    // The covered co-branding label never takes the focus.
    QVERIFY2(!reached.contains(u"lblCobrand"_s), qPrintable(reached.join(u", ")));
    // Space on the caption the user sees opens its page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space on the focused label opens exactly the fully-branded page.
    QCOMPARE(catcher.pageKeys(), QStringList{u"fully-branded"_s});
}

void FrameTest::startAgainRunsTheReminderAgain_data()
{
    // Days since the last reminder stored in the settings; the same day gives no reminder, twenty
    // days give one.
    QTest::addColumn<int>("daysSinceReminder");
    QTest::addColumn<bool>("reminded");
    QTest::newRow("same day") << 0 << false;
    QTest::newRow("twenty days ago") << 20 << true;
}

void FrameTest::startAgainRunsTheReminderAgain()
{
    QFETCH(int, daysSinceReminder);
    QFETCH(bool, reminded);

    Run run;
    FrameWindow *frame = showScoredResult(run);
    QVERIFY(frame);
    const QDate today = QDate::currentDate();
    {
        QSettings store = settingsStore();
        // The date is stored as an ISO date string, today minus the row's days.
        store.setValue(QStringLiteral("Settings/LastReminder"),
                       today.addDays(-daysSinceReminder).toString(Qt::ISODate));
        store.sync();
    }
    UrlCatcher catcher;
    MessageBox::ScriptedAnswers answers;
    // The reminder question is answered No by script, so no real box appears and no page opens.
    answers.setNextAnswer(QMessageBox::No);
    QVERIFY(takeAction(frame, QStringLiteral("click"), QStringLiteral("cmdStart")));
    // Start Again's deletions run before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(findWindow<WelcomeWindow>());
    // The question asked, lines joined by '\r', appears only in the row whose reminder was due.
    QCOMPARE(answers.texts(),
             reminded ? QStringList{u"There maybe an update to this software available\r"
                                    u"Do you want to check for an update?"_s}
                      : QStringList{});
    // In both rows the stored date ends as today.
    QCOMPARE(settingsStore().value(QStringLiteral("Settings/LastReminder")).toString(),
             today.toString(Qt::ISODate));
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(run.quits.isEmpty());
}

// What a command of the frame did: the dialog it opened, the page, the end or Start Again.
struct Outcome
{
    // Names of the boxes opened, joined with commas in the order seen.
    QString dialog;
    // Page keys the URL catcher saw.
    QStringList pages;
    // True once the program ended through its end callback.
    bool ended = false;
    // True when a welcome window exists afterwards, that is, Start Again ran.
    bool welcome = false;
};

// Runs the command (a key pressed on the focus) on a shown result and reports its outcome.
static Outcome outcomeOf(const std::function<void(FrameWindow *)> &command)
{
    // Returned empty when the frame does not show or never becomes active, which fails every
    // comparison with an expected box or end.
    Outcome outcome;
    Run run;
    UrlCatcher catcher;
    QPointer<FrameWindow> frame = showScoredResult(run);
    if (!frame || !QTest::qWaitForWindowActive(frame))
        return outcome;
    // The watch is made just before the command, so only boxes the command opened are counted.
    DialogWatch watch;
    command(frame);
    // A box opens from a queued call: its outcome shows once the posted calls have run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    outcome.dialog = watch.names.join(u',');
    outcome.pages = catcher.pageKeys();
    outcome.ended = !run.quits.isEmpty();
    outcome.welcome = findWindow<WelcomeWindow>();
    // Ends the program before the Run leaves scope, so no windows from this outcome stay for the
    // next one.
    run.program.endProgram();
    return outcome;
}

// The report keeps the focus the frame gives it on activation.
static RichTextBox *focusOnReport(Run &run)
{
    // Gives nullptr when the frame does not show, does not become active, or the report does not
    // take the focus.
    FrameWindow *frame = showScoredResult(run);
    if (!frame || !QTest::qWaitForWindowActive(frame))
        return nullptr;
    RichTextBox *report = findWindow<ResultWindow>()->reportBox();
    // Mouse focus puts the report in front as a click would; the focus widget is then checked to
    // be the report.
    report->setFocus(Qt::MouseFocusReason);
    return QApplication::focusWidget() == report ? report : nullptr;
}

void FrameTest::tabGoesRoundTheFrame_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

// From the report Tab and Shift+Tab go round every control of the frame and back.
void FrameTest::tabGoesRoundTheFrame()
{
    // Forward presses Tab, backward Shift+Tab.
    QFETCH(bool, forward);
    Run run;
    RichTextBox *report = focusOnReport(run);
    QVERIFY(report);
    const QString before = report->toPlainText();
    QStringList reached;
    // At most 10 presses, stopping when the focus is back on the report.
    for (int press = 0; press < 10 && (reached.isEmpty() || reached.constLast() != u"RTB");
         ++press) {
        // Shift+Tab reaches widgets as Key_Backtab with Shift held, so that is what is sent.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        reached.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                   : u"<none>"_s);
    }
    // The forward round: the top band's buttons, Exit, the visible offer, then the report again.
    QStringList round{u"cmdSave"_s, u"cmdStart"_s,     u"cmdDonate"_s,
                      u"cmdExit"_s, u"lblFullBrand"_s, u"RTB"_s};
    // Backward, all but the last entry are reversed: lblFullBrand, cmdExit, cmdDonate, cmdStart,
    // cmdSave, then RTB.
    if (!forward)
        std::reverse(round.begin(), round.end() - 1);
    QCOMPARE(reached, round);
    // Tab leaves the report's text unchanged: no tab character is typed in.
    QCOMPARE(report->toPlainText(), before);
}

void FrameTest::keysLeaveTheReport_data()
{
    // Keys with their modifiers are stored as combined ints, since the column holds int.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << u"cmdSave"_s;
    QTest::newRow("Shift+Tab") << (Qt::SHIFT | Qt::Key_Backtab).toCombined() << u"lblFullBrand"_s;
    QTest::newRow("Ctrl+Tab") << (Qt::CTRL | Qt::Key_Tab).toCombined() << u"cmdSave"_s;
    QTest::newRow("Ctrl+Shift+Tab")
        << (Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab).toCombined() << u"lblFullBrand"_s;
    QTest::newRow("F6") << int(Qt::Key_F6) << u"cmdSave"_s;
    QTest::newRow("Shift+F6") << (Qt::SHIFT | Qt::Key_F6).toCombined() << u"lblFullBrand"_s;
}

void FrameTest::keysLeaveTheReport()
{
    QFETCH(int, key);
    QFETCH(QString, reached);
    // Splits the stored int back into the key and its modifiers.
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    Run run;
    RichTextBox *report = focusOnReport(run);
    QVERIFY(report);
    // Sent to the report, which holds the focus.
    QTest::keyClick(report, combination.key(), combination.keyboardModifiers());
    QVERIFY(QApplication::focusWidget());
    // Forward keys reach Save, the first stop after the report; backward keys reach the
    // fully-branded label, the last.
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
}

void FrameTest::shortcuts_data()
{
    QTest::addColumn<int>("key");
    // Object name of the box the key must open; empty for Ctrl+Q, which opens none and ends the
    // program.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("ended");
    QTest::newRow("Ctrl+S saves") << (Qt::CTRL | Qt::Key_S).toCombined() << u"frmSave"_s << false;
    QTest::newRow("F1 shows About") << int(Qt::Key_F1) << u"frmAbout"_s << false;
    QTest::newRow("Ctrl+Q exits") << (Qt::CTRL | Qt::Key_Q).toCombined() << QString() << true;
}

void FrameTest::shortcuts()
{
    QFETCH(int, key);
    QFETCH(QString, dialog);
    QFETCH(bool, ended);
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    // From the report and from a button alike.
    for (const QString &focus : {u"RTB"_s, u"cmdStart"_s}) {
        const Outcome outcome = outcomeOf([&](FrameWindow *frame) {
            // The focus is set before the key, which is then sent to whatever really holds the
            // focus.
            frame->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), combination.key(),
                            combination.keyboardModifiers());
        });
        QCOMPARE(outcome.dialog, dialog);
        QCOMPARE(outcome.ended, ended);
        // No shortcut here leads back to the welcome window.
        QVERIFY(!outcome.welcome);
    }
}

void FrameTest::boxesFromMenusLetTheCallerGoOn_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Help > About Software") << u"mnuHelp"_s << u"mnuAbout"_s << u"frmAbout"_s;
    QTest::newRow("File > Save As") << u"mnuFile"_s << u"mnuSave"_s << u"frmSave"_s;
}

// Chosen through the accessibility interface, as a screen reader does: the press returns
// before the box closes (an accessibility client waiting for it would time out).
void FrameTest::boxesFromMenusLetTheCallerGoOn()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, dialog);
    Run run;
    FrameWindow *frame = showScoredResult(run);
    QVERIFY(frame);
    auto *popup = frame->findChild<QMenu *>(menu);
    auto *action = frame->findChild<QAction *>(entry);
    QVERIFY(popup && action);
    // The menu entry's accessibility interface, the one a screen reader uses.
    QAccessibleInterface *item = accessibleMenuEntry(popup, action);
    QVERIFY(item);
    QString opened;
    ModalCloser closer([&opened](QWidget *box) {
        opened = box->objectName();
        box->close();
    });
    // The press goes through the accessibility action, not through the menu or the keyboard.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Checked right after doAction returns: the box has not opened yet, so the press returned
    // without waiting for it.
    QVERIFY2(!closer.dialogSeen(), "the press waited for the box to close");
    // The box then comes from the event loop, opened by that press.
    QTRY_VERIFY(closer.dialogSeen());
    QCOMPARE(opened, dialog);
}

void FrameTest::linksReadAsLinks_data()
{
    // The window holding the label, by object name, and the page its link must open.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageKey");
    QTest::newRow("frame lblFullBrand") << u"frmMDI"_s << u"lblFullBrand"_s << u"fully-branded"_s;
    QTest::newRow("About lblHomePage") << u"frmAbout"_s << u"lblHomePage"_s << u"home-page"_s;
    QTest::newRow("About lblCoBrand") << u"frmAbout"_s << u"lblCoBrand"_s << u"fully-branded"_s;
}

void FrameTest::linksReadAsLinks()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, pageKey);
    Run run;
    FrameWindow *frame = showScoredResult(run);
    QVERIFY(frame);
    if (window == u"frmAbout") {
        // A child of the frame, built but not shown, so there is no modal box to close.
        AboutBox about(frame);
        auto *link = about.findChild<QLabel *>(name);
        // Hands the label, its shown text and the expected page key to verifyReadAsLink, and
        // requires it to pass.
        QVERIFY(verifyReadAsLink(link, link->text(), pageKey));
        return;
    }
    auto *link = frame->findChild<QLabel *>(name);
    QVERIFY(verifyReadAsLink(link, link->text(), pageKey));
    // The band lists the offer seen and Exit, not the offer it covers.
    QStringList listed = accessibleChildren(frame->findChild<QWidget *>(u"picBottom"_s));
    listed.sort();
    QCOMPARE(listed, (QStringList{u"cmdExit"_s, u"lblFullBrand"_s}));
}

// QTEST_MAIN builds a full QApplication, which the widgets need.
QTEST_MAIN(FrameTest)
#include "tst_framewindow.moc"
