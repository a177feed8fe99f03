// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/teststate.h"
#include "engine/twips.h"
#include "windows/welcomewindow.h"

#include "accessibilitycheck.h"
#include "designcheck.h"
#include "programtest.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

namespace {

// Opens a welcome window as start-up does, shows it and records what it asks for.
class Welcome
{
public:
    // The window is made with new and held only by a QPointer, so if the window deletes itself
    // after closing, the pointer turns null; the close tests check exactly that after flushing
    // deferred deletes.
    Welcome() : window(new WelcomeWindow)
    {
        // The spies are connected before show() so that any signal the window sends while it is
        // first shown is counted as well.
        tests = std::make_unique<QSignalSpy>(window.data(), &WelcomeWindow::testRequested);
        abouts = std::make_unique<QSignalSpy>(window.data(), &WelcomeWindow::aboutRequested);
        closes = std::make_unique<QSignalSpy>(window.data(), &WelcomeWindow::closed);
        window->show();
    }
    // Deletes the window only if it still exists: when a close already led to its deletion, the
    // null QPointer keeps this from deleting it a second time.
    ~Welcome()
    {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window.data();
        }
    }
    // Null once the WelcomeWindow is destroyed, whichever code destroys it.
    QPointer<WelcomeWindow> window;
    // Counts testRequested, aboutRequested and closed; the tests compare these counts to see which
    // request, if any, the window made.
    std::unique_ptr<QSignalSpy> tests;
    std::unique_ptr<QSignalSpy> abouts;
    std::unique_ptr<QSignalSpy> closes;
};

// The first random number of a source seeded with the returned seed makes the
// offer draw come out as n.
quint64 seedDrawing(int n)
{
    // Tries seeds 1, 2, 3 and so on, and returns the smallest one whose first number draws n. The
    // loop has no upper bound and returns only once such a seed turns up.
    for (quint64 seed = 1;; ++seed) {
        // A fresh source for each seed, so only the first number after seeding decides.
        RandomSource random;
        random.seed(seed);
        if (WelcomeWindow::offerDraw(random.next()) == n)
            return seed;
    }
}

// The first part ends with a blank after "situations.", and 182 more blanks follow, so 183 blanks
// separate the last two sentences; the line-breaking test below checks for that count.
QString descriptionText()
{
    return QStringLiteral(
               "RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps "
               "people understand their personality type and analyze their nature. It generates "
               "your more dominant personality thus helping you in your dealings and profession. "
               "It helps people understand their relations with others thus developing much "
               "stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct "
               "personality types and shows how these types react and behave in happy and "
               "stressful situations. ") +
           QString(182, u' ') +
           QStringLiteral("There are 54 Questions which need to be answered to recognize your "
                          "personality type.");
}

} // namespace

class TestWelcomeWindow : public ProgramTest
{
    Q_OBJECT

private:
    // lblCobrand's geometry is in its parent's coordinates and is looked up inside Frame5, so this
    // assumes the label sits directly in the band. childAt returns the topmost child under that
    // centre point, so whichever offer lies over the other there comes back.
    static QWidget *frontOffer(WelcomeWindow *window)
    {
        QWidget *band = window->findChild<QWidget *>(QStringLiteral("Frame5"));
        auto *cobrand = window->findChild<QWidget *>(QStringLiteral("lblCobrand"));
        return band->childAt(cobrand->geometry().center());
    }

private Q_SLOTS:
    // Flushes deleteLater calls first, so a window that closed itself during a test is really gone
    // before the next test starts.
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramTest::cleanup();
    }

    void windowAsDesigned()
    {
        Welcome welcome;
        WelcomeWindow *window = welcome.window;
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
        QVERIFY(!window->windowIcon().isNull());
        // The client area is found as the parent of Label61, and its size is compared with the
        // design's twips converted to pixels.
        QWidget *client = window->findChild<QWidget *>(QStringLiteral("Label61"))->parentWidget();
        QCOMPARE(client->size(), Twips::size(WelcomeWindow::design().twips.width(),
                                             WelcomeWindow::design().twips.height()));
        QCOMPARE(client->palette().color(QPalette::Window), QColor(255, 128, 0));
        QCOMPARE(window->font().pointSizeF(), 8.25);
        // Fixed in size: minimise and close, nothing to maximise.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes keep the window at one size, matching the missing
        // maximise button.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void stylesAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        // An invalid QColor in a row turns off that check; for the background it means
        // autoFillBackground must be off.
        QTest::addColumn<QColor>("text");       // invalid: not checked
        QTest::addColumn<QColor>("background"); // invalid: draws none of its own
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link"); // underlined, with the hand cursor
        const QColor blue(0, 0, 255);
        const QColor white(Qt::white);
        // Read from the application palette when the rows are built, so the expected colour
        // follows the platform style.
        const QColor control = QApplication::palette().color(QPalette::Button);
        QTest::newRow("Label61") << "Label61" << blue << QColor() << false << true;
        QTest::newRow("Label3") << "Label3" << white << QColor() << false << false;
        QTest::newRow("Frame5") << "Frame5" << QColor() << blue << true << false;
        QTest::newRow("lblCobrand") << "lblCobrand" << blue << control << true << true;
        QTest::newRow("lblFullBrand") << "lblFullBrand" << blue << control << true << true;
        QTest::newRow("Command3") << "Command3" << QColor() << QColor() << true << false;
        // In the form's font, not in the band's bold.
        QTest::newRow("cmdNav_1") << "cmdNav_1" << QColor() << QColor() << false << false;
    }
    void stylesAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, bold);
        QFETCH(bool, link);
        Welcome welcome;
        auto *widget = welcome.window->findChild<QWidget *>(name);
        QVERIFY(widget);
        if (text.isValid())
            QCOMPARE(widget->palette().color(QPalette::WindowText), text);
        // autoFillBackground must be on exactly when a background colour is expected.
        QCOMPARE(widget->autoFillBackground(), background.isValid());
        if (background.isValid())
            QCOMPARE(widget->palette().color(QPalette::Window), background);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), link);
        // A link is underlined and shows the pointing hand; everything else keeps the arrow.
        QCOMPARE(widget->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Only the banner is centred; the offers read from their top-left corner.
        if (auto *label = qobject_cast<QLabel *>(widget); label && link) {
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), name == u"Label61" ? Qt::AlignHCenter | Qt::AlignTop
                                                            : Qt::AlignLeft | Qt::AlignTop);
        }
    }

    // Every control of the design is built and stands where the design puts it; nothing
    // shows through from behind another.
    void builtAsDesigned()
    {
        Welcome welcome;
        QVERIFY(QTest::qWaitForWindowExposed(welcome.window));
        // Both lists of faults are joined, so a single failure message shows every misplaced
        // control together with every control that shows through another.
        const QStringList faults = designFaults(welcome.window, WelcomeWindow::design(), true) +
                                   showingThrough(welcome.window, WelcomeWindow::design());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Frames are listed with an empty caption; only their placement matters for them.
    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label61") << "Label61"
                                 << "The Most Popular Online Orvane Discussion Board. Best "
                                    "Resource For Everything Orvane. Visit www.orvane.example Now";
        QTest::newRow("Frame1") << "Frame1" << QString();
        // The caption comes from descriptionText, so it carries the long run of blanks exactly.
        QTest::newRow("Label3") << "Label3" << descriptionText();
        QTest::newRow("cmdTest") << "cmdTest"
                                 << "Test Yourself Now";
        QTest::newRow("Frame5") << "Frame5" << QString();
        QTest::newRow("lblCobrand")
            << "lblCobrand"
            << "Co-brand this software for your site.  Increase loyalty and traffic to your "
               "site. Put your site's name &  link here. See \"Help\" for details.    Click Here "
               "for more info on co-branding.";
        QTest::newRow("lblFullBrand")
            << "lblFullBrand"
            << "Home Business Opportunity. Start your own Internet business and make money "
               "online. Get this software fully branded for your website. Click here for more "
               "details.";
        QTest::newRow("Command3") << "Command3"
                                  << "Donate";
        QTest::newRow("cmdNav_1") << "cmdNav_1"
                                  << "Exit";
    }
    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        Welcome welcome;
        // Compares the control's caption and its geometry with the design's rectangle in twips for
        // that name.
        QVERIFY(verifyAsDesigned(welcome.window->findChild<QWidget *>(name), caption,
                                 designedTwips(WelcomeWindow::design(), qPrintable(name))));
    }

    // The label may be resized to fit its text but must keep the designed centre; its width must
    // cover the text's full advance so nothing is clipped.
    void titleIsCentredAndSizedToItsText()
    {
        Welcome welcome;
        auto *title = welcome.window->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(title->text(), QStringLiteral("RO Dezizoviz Izuvaded"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSizeF(), 14.25);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        const QRect designed = designedTwips(WelcomeWindow::design(), "Label1");
        QCOMPARE(
            title->geometry().center(),
            Twips::rect(designed.x(), designed.y(), designed.width(), designed.height()).center());
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
    }

    void descriptionEndsWithItsLastSentenceOnALineOfItsOwn()
    {
        Welcome welcome;
        auto *label = welcome.window->findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(label->wordWrap());
        // The sentence's own blank and then 182 more.
        QVERIFY(label->text().contains(QStringLiteral("situations.") + QString(183, u' ') +
                                       QStringLiteral("There are 54")));

        // Lays the text out again at the label's contents width with word wrap, adding up line
        // heights, to find where the lines break and how tall the wrapped text is.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        QList<QTextLine> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            height += line.height();
            lines.append(line);
        }
        layout.endLayout();
        // A line whose textStart equals this index begins exactly at the last sentence, which
        // means the run of blanks pushed it onto a new line.
        const qsizetype lastSentence = label->text().indexOf(QStringLiteral("There are 54"));
        bool ownLine = false;
        for (const QTextLine &line : lines)
            ownLine = ownLine || line.textStart() == lastSentence;
        QVERIFY2(ownLine, "the last sentence starts a line");
        // The wrapped text must fit inside the label's contents, so the last line is not cut off.
        QVERIFY2(height <= label->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 lines need %2 pixels, the label has %3")
                                .arg(lines.size())
                                .arg(height)
                                .arg(label->contentsRect().height())));
    }

    void menuBarAsDesigned()
    {
        Welcome welcome;
        auto *bar = welcome.window->findChild<QMenuBar *>();
        QVERIFY(bar);
        QStringList top;
        // A submenu entry is listed by its menu's objectName and a plain action by its own, each
        // joined to its text with '=', as in "mnuFile=&File".
        for (QAction *entry : bar->actions())
            top.append((entry->menu() ? entry->menu()->objectName() : entry->objectName()) + u'=' +
                       entry->text());
        QCOMPARE(top, (QStringList{QStringLiteral("mnuFile=&File"), QStringLiteral("mnuHelp=&Help"),
                                   QStringLiteral("mnuDonate=&Donate"),
                                   QStringLiteral("mnuMakeMoney=Make Money &Online")}));
        // The last top-level entry is present but disabled.
        QVERIFY(!bar->actions().last()->isEnabled());

        QStringList entries;
        // The entries of File and Help are gathered into one list; separators have empty text,
        // hence entries such as "mnuHelpSep1=".
        for (const QString &menu : {QStringLiteral("mnuFile"), QStringLiteral("mnuHelp")}) {
            for (QAction *entry : welcome.window->findChild<QMenu *>(menu)->actions())
                entries.append(entry->objectName() + u'=' + entry->text());
        }
        QCOMPARE(entries, (QStringList{
                              QStringLiteral("mnuExit=&Exit"),
                              QStringLiteral("mnuOnline=&Online Help"),
                              QStringLiteral("mnuVisit=&Visit Us Online"),
                              QStringLiteral("mnuHelpSep1="),
                              QStringLiteral("mnuUpdate=Check for Software &Update"),
                              QStringLiteral("mnuHelpSep2="),
                              QStringLiteral("mnuAbout=&About Software"),
                          }));
    }

    void aboutOpensOverTheWindow()
    {
        Welcome welcome;
        welcome.window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        // Only the request is checked here: the window emits aboutRequested once and opens nothing
        // by itself.
        QCOMPARE(welcome.abouts->count(), 1);
    }

    // The row names read as 6 × random + 1, rounded half to even, which gives a result from 1 to
    // 7. For example, 0.25 gives 2.5, which rounds to 2, and 7/12 gives 4.5, which rounds to 4.
    void offerDraw_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("n");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("just under a twelfth") << 0.083 << 1;
        QTest::newRow("a twelfth: 1.5 rounds to 2") << 1.0 / 12 << 2;
        QTest::newRow("a quarter: 2.5 rounds to 2") << 0.25 << 2;
        QTest::newRow("just over a quarter") << 0.2501 << 3;
        QTest::newRow("one half: 4 exactly") << 0.5 << 4;
        QTest::newRow("7/12: 4.5 rounds to 4") << 7.0 / 12 << 4;
        QTest::newRow("11/12: 6.5 rounds to 6") << 11.0 / 12 << 6;
        QTest::newRow("just over 11/12") << 0.9167 << 7;
        QTest::newRow("largest double under 1") << std::nextafter(1.0, 0.0) << 7;
        // In double precision 3.49999995 would round to 3; the single-precision
        // product is exactly 3.5, which rounds to even 4.
        QTest::newRow("single-precision product") << 0.416666659 << 4;
    }
    void offerDraw()
    {
        QFETCH(double, random);
        QFETCH(int, n);
        QCOMPARE(WelcomeWindow::offerDraw(random), n);
    }

    void offerRotation_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("front");
        for (int n = 1; n <= 7; ++n) {
            // Odd draws (1, 3, 5, 7) put the co-branding offer in front, and even draws (2, 4, 6)
            // put the fully branded one there.
            const bool cobrand = n % 2 == 1;
            QTest::addRow("n = %d", n)
                << n << (cobrand ? QStringLiteral("lblCobrand") : QStringLiteral("lblFullBrand"));
        }
    }
    void offerRotation()
    {
        QFETCH(int, n);
        QFETCH(QString, front);
        Welcome welcome;
        // Before any rotation, the co-branding offer stands in front.
        QCOMPARE(frontOffer(welcome.window)->objectName(), QStringLiteral("lblCobrand"));

        RandomSource random;
        // Seeded so that its first number makes offerDraw come out as n.
        random.seed(seedDrawing(n));
        welcome.window->rotateOffers(random);
        QWidget *shown = frontOffer(welcome.window);
        QCOMPARE(shown->objectName(), front);

        // The offer in front is the one the click reaches, and the one Tab reaches.
        UrlCatcher catcher;
        // UrlCatcher records the page key of whatever the click opens, so clicking the offer in
        // front must open that offer's page.
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{front == QStringLiteral("lblCobrand")
                                                     ? QStringLiteral("co-brand")
                                                     : QStringLiteral("fully-branded")});
        // Only the offer in front takes focus, so Tab never lands on the covered one.
        QCOMPARE(shown->focusPolicy(), Qt::StrongFocus);
        const QString behind = front == QStringLiteral("lblCobrand")
                                   ? QStringLiteral("lblFullBrand")
                                   : QStringLiteral("lblCobrand");
        QCOMPARE(welcome.window->findChild<QWidget *>(behind)->focusPolicy(), Qt::NoFocus);
    }

    // The window says what the user asked for and stays: what follows is the program's.
    void testRequestLeavesTheWindowOpen()
    {
        Welcome welcome;
        QVERIFY(QTest::qWaitForWindowExposed(welcome.window));
        QTest::mouseClick(welcome.window->findChild<QPushButton *>(QStringLiteral("cmdTest")),
                          Qt::LeftButton);
        QCOMPARE(welcome.tests->count(), 1);
        // Flushes deferred deletes so that any deleteLater the click queued would take effect
        // before the window is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(welcome.window && welcome.window->isVisible());
        QCOMPARE(welcome.closes->count(), 0);
    }

    void everyCloseSaysSo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "cmdNav_1";
        QTest::newRow("File > Exit") << "mnuExit";
        // An empty value means the window is closed directly, as a close box would close it.
        QTest::newRow("close box") << "";
    }
    void everyCloseSaysSo()
    {
        QFETCH(QString, how);
        Welcome welcome;
        if (how == QStringLiteral("cmdNav_1"))
            QTest::mouseClick(welcome.window->findChild<QPushButton *>(how), Qt::LeftButton);
        else if (how == QStringLiteral("mnuExit"))
            welcome.window->findChild<QAction *>(how)->trigger();
        else
            QVERIFY(welcome.window->close());
        // After the flush, a window that deleted itself on close leaves the QPointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!welcome.window);
        // Each of the three ways emits closed exactly once and never asks for a test.
        QCOMPARE(welcome.closes->count(), 1);
        QCOMPARE(welcome.tests->count(), 0);
    }

    void opensCentredOnTheScreen()
    {
        Welcome welcome;
        QVERIFY(QTest::qWaitForWindowExposed(welcome.window));
        const QRect screen = welcome.window->screen()->availableGeometry();
        // geometry() is the client area without the frame. With a screen 640 wide and a client 301
        // wide, x = 169 gives 2·169 + 301 − 640 = −1 and x = 170 gives +1, and both pass, since
        // the true centre lies between them.
        const QRect client = welcome.window->geometry();
        // Centred to the pixel (half a pixel off where the sizes differ by an odd number).
        QVERIFY2(qAbs(2 * (client.x() - screen.x()) + client.width() - screen.width()) <= 1 &&
                     qAbs(2 * (client.y() - screen.y()) + client.height() - screen.height()) <= 1,
                 qPrintable(QStringLiteral("at %1,%2").arg(client.x()).arg(client.y())));
    }

    // The focus on "Test Yourself Now" is drawn from the start as Qt draws a focus moved by
    // the keyboard; the button without the focus looks otherwise.
    void firstFocusIsDrawnFromTheStart()
    {
        Welcome welcome;
        // Waits until the window is active, so focusWidget() reports the window's real focus.
        QVERIFY(QTest::qWaitForWindowActive(welcome.window));
        auto *test = welcome.window->findChild<QPushButton *>(QStringLiteral("cmdTest"));
        QVERIFY(test);
        QCOMPARE(QApplication::focusWidget(), test);
        const QImage atStart = test->grab().toImage();
        // Tab moves the focus away, so the grab that follows shows the button without it.
        QTest::keyClick(test, Qt::Key_Tab);
        QVERIFY(!test->hasFocus());
        const QImage unfocused = test->grab().toImage();
        // Backtab returns the focus by keyboard, which is how the focus drawing at the start is
        // meant to look.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), test);
        QVERIFY2(atStart != unfocused, "the first focus is not drawn");
        // The keyboard-returned focus must look exactly like the first focus.
        QCOMPARE(test->grab().toImage(), atStart);
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("about");
        QTest::newRow("F1 opens About") << int(Qt::Key_F1) << true;
        // The key and its modifiers travel as one int through toCombined, and the test splits them
        // back apart with fromCombined.
        QTest::newRow("Ctrl+Q exits") << (Qt::CTRL | Qt::Key_Q).toCombined() << false;
    }
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(bool, about);
        Welcome welcome;
        QVERIFY(QTest::qWaitForWindowActive(welcome.window));
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
        // F1 must only ask for About, and Ctrl+Q must only close the window; neither asks for a
        // test.
        QCOMPARE(welcome.abouts->count(), about ? 1 : 0);
        QCOMPARE(welcome.closes->count(), about ? 0 : 1);
        QCOMPARE(welcome.tests->count(), 0);
    }

    void readAsAWindowWithLinks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QString>("pageKey");
        // n = 1 and n = 2 are the smallest odd and even draws, which put each offer in front in
        // turn.
        QTest::newRow("co-branding offer in front") << 1 << "lblCobrand"
                                                    << "lblFullBrand"
                                                    << "co-brand";
        QTest::newRow("fully branded offer in front") << 2 << "lblFullBrand"
                                                      << "lblCobrand"
                                                      << "fully-branded";
    }
    void readAsAWindowWithLinks()
    {
        QFETCH(int, n);
        QFETCH(QString, front);
        QFETCH(QString, behind);
        QFETCH(QString, pageKey);
        Welcome welcome;
        RandomSource random;
        random.seed(seedDrawing(n));
        welcome.window->rotateOffers(random);

        // The window itself must be read as a window named by its title.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(welcome.window);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));

        auto *banner = welcome.window->findChild<QLabel *>(QStringLiteral("Label61"));
        // The banner must be read as a link whose page key is "home-page".
        QVERIFY(verifyReadAsLink(banner, banner->text(), QStringLiteral("home-page")));
        auto *offer = welcome.window->findChild<QLabel *>(front);
        QVERIFY(verifyReadAsLink(offer, offer->text(), pageKey));
        // The band lists what it shows: the offer in front and the buttons, not the one behind.
        QWidget *band = welcome.window->findChild<QWidget *>(QStringLiteral("Frame5"));
        QStringList listed = accessibleChildren(band);
        // Both lists are sorted, so the order in which the band lists its children does not
        // matter.
        listed.sort();
        QStringList shown{front, QStringLiteral("Command3"), QStringLiteral("cmdNav_1")};
        shown.sort();
        QCOMPARE(listed, shown);
        // The covered offer is still visible as a widget; it is left out of the list because it is
        // covered, not because it is hidden.
        QVERIFY(welcome.window->findChild<QWidget *>(behind)->isVisible());
    }
};

// Expands to a main that creates the application and runs each private slot as a test, with rows
// from its matching _data slot.
QTEST_MAIN(TestWelcomeWindow)
#include "tst_welcomewindow.moc"
