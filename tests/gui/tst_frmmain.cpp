/*
 * Qt Test suite that drives the welcome window (FrmMain) as start-up does and checks it against
 * its design: geometry in twips, colours and fonts, menus, the update reminder, the random choice
 * of which offer sits in front, the "Test Yourself Now" path and each way of closing. Each test
 * builds a Welcome helper from the shared ProgramState and a FakeShell, which counts what the
 * window asks of the shell. init resets that shell and empties the reminder settings, so every
 * test starts as a first load. cleanup flushes deferred deletes and fails the test if any
 * top-level window is still visible. UrlCatcher and ModalCloser let tests see which pages are
 * requested and which modal dialog is shown, and answer that dialog.
 */
#include "engine/programstate.h"
#include "engine/twips.h"
#include "screens/frmquestions.h"
#include "screens/shellaccess.h"
#include "shell/frmmain.h"

#include "designcheck.h"
#include "modalcloser.h"
#include "urlcatcher.h"
#include "windowcheck.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

namespace {

// Records what the welcome window asks of the shell; the wizard it opens talks to it too.
class FakeShell : public ShellAccess
{
public:
    // The window under test never asks for a result window here; returning null keeps the fake
    // free of one.
    FrmResult *resultWindow() override { return nullptr; }
    void showResultWindow() override {}
    void showFrame() override {}
    // Keeps each parent passed in, so aboutOpensOverTheWindow can check that the About box is
    // opened over the welcome window itself.
    void showAbout(QWidget *over) override { aboutParents.append(over); }
    // Counted rather than acted on: tests expect 0 when the window only unloads itself and 1 when
    // a close ends the program.
    void endProgram() override { ++endCalls; }

    int endCalls = 0;
    QList<QWidget *> aboutParents;
};

// Opens a welcome window the way start-up does and shows it.
class Welcome
{
public:
    // Loads through FrmMain::load and shows the result, so tests see the window after all
    // load-time work, such as the update reminder, has run.
    Welcome(ProgramState &state, ShellAccess &shell) : window(FrmMain::load(state, shell))
    {
        window->show();
    }
    // The window may already have deleted itself, for example after Exit; QPointer is then null
    // and nothing is deleted twice.
    ~Welcome()
    {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window.data();
        }
    }
    // A guarded pointer, so tests can check that the window deleted itself (it reads null
    // afterwards).
    QPointer<FrmMain> window;
};

// An INI store in user scope, named after the application for both organisation and application;
// init clears it and the reminder test reads and rewrites its single key.
QSettings reminderStore()
{
    const QString app = QCoreApplication::applicationName();
    return {QSettings::IniFormat, QSettings::UserScope, app, app};
}

// The first random number of a source seeded with the returned seed makes the
// offer draw come out as n.
quint64 seedDrawing(int n)
{
    // Each candidate seed gets a fresh source, so only its first number decides; the loop only
    // returns once some seed yields n.
    for (quint64 seed = 1;; ++seed) {
        RandomSource random;
        random.seed(seed);
        if (FrmMain::OfferDraw(random.next()) == n)
            return seed;
    }
}

// Expected Label3 caption: the space that ends "situations. " plus these 182 gives the 183 blanks
// that descriptionEndsWithItsLastSentenceOnALineOfItsOwn looks for.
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

// Test class for the welcome window; every test function opens its own window and cleanup checks
// that none is left showing.
class TestFrmMain : public QObject
{
    Q_OBJECT

private:
    // Shared by all test functions and not reset by init, so a test that changes it must not rely
    // on earlier tests.
    ProgramState m_state;
    FakeShell m_shell;

    // Both offer labels have the same designed rect (60, 200, 6945, 615 twips), so whichever one
    // is on top at the cobrand label's centre is the offer in front.
    static QWidget *frontOffer(FrmMain *window)
    {
        QWidget *band = window->findChild<QWidget *>(QStringLiteral("Frame5"));
        auto *cobrand = window->findChild<QWidget *>(QStringLiteral("lblCobrand"));
        return band->childAt(cobrand->geometry().center());
    }
    // Returns the first visible FrmQuestions among top-level widgets, or null when no wizard is
    // showing.
    static FrmQuestions *openWizard()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *wizard = qobject_cast<FrmQuestions *>(widget); wizard && wizard->isVisible())
                return wizard;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Test mode keeps the reminder store out of the user's real settings locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A fresh FakeShell zeroes endCalls and aboutParents; the cleared and synced store makes each
    // load behave as the first one.
    void init()
    {
        m_shell = FakeShell();
        QSettings store = reminderStore();
        store.clear();
        store.sync();
    }

    void cleanup()
    {
        // Windows that deleted themselves with deleteLater must be gone before the visibility
        // check, or they would count as leaked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Names are taken before disposal so the failure message can list them, and disposal runs
        // before the check so a failing test leaves no window for the next one.
        const QStringList leaked = visibleTopLevelWindows();
        disposeTopLevelWindows();
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u", ")));
    }

    // Checks name, title, icon, a 9315 x 4515 twip orange client area, the 8.25 point font and a
    // fixed size.
    void windowAsDesigned()
    {
        Welcome welcome(m_state, m_shell);
        FrmMain *window = welcome.window;
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
        QVERIFY(!window->windowIcon().isNull());
        // The client area is found as Label61's parent widget rather than by a name of its own.
        QWidget *client = window->findChild<QWidget *>(QStringLiteral("Label61"))->parentWidget();
        QCOMPARE(client->size(), Twips::size(9315, 4515));
        QCOMPARE(client->palette().color(QPalette::Window), QColor(255, 128, 0));
        QCOMPARE(window->font().pointSizeF(), 8.25);
        // Fixed in size: minimise and close, nothing to maximise.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what stop resizing.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    // One row per styled control; an invalid text colour skips that check, and an invalid
    // background means the widget must not fill its own background.
    void stylesAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("text");       // invalid: not checked
        QTest::addColumn<QColor>("background"); // invalid: draws none of its own
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link"); // underlined, with the hand cursor
        const QColor blue(0, 0, 255);
        const QColor white(Qt::white);
        // The offers are expected to use the application's button colour as their background.
        const QColor control = QApplication::palette().color(QPalette::Button);
        QTest::newRow("Label61") << "Label61" << blue << QColor() << false << true;
        QTest::newRow("Label3") << "Label3" << white << QColor() << false << false;
        QTest::newRow("Frame5") << "Frame5" << QColor() << blue << true << false;
        QTest::newRow("lblCobrand") << "lblCobrand" << blue << control << true << true;
        QTest::newRow("lblFullBrand") << "lblFullBrand" << blue << control << true << true;
        QTest::newRow("Command3") << "Command3" << QColor() << QColor() << true << false;
        QTest::newRow("cmdNav_1") << "cmdNav_1" << QColor() << QColor() << true << false;
    }
    // autoFillBackground must be on exactly when a background colour is given, so controls without
    // one show their parent's colour.
    void stylesAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, bold);
        QFETCH(bool, link);
        Welcome welcome(m_state, m_shell);
        auto *widget = welcome.window->findChild<QWidget *>(name);
        QVERIFY(widget);
        if (text.isValid())
            QCOMPARE(widget->palette().color(QPalette::WindowText), text);
        QCOMPARE(widget->autoFillBackground(), background.isValid());
        if (background.isValid())
            QCOMPARE(widget->palette().color(QPalette::Window), background);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), link);
        QCOMPARE(widget->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Only the banner is centred; the offers read from their top-left corner.
        if (auto *label = qobject_cast<QLabel *>(widget); label && link) {
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), name == u"Label61" ? Qt::AlignHCenter | Qt::AlignTop
                                                            : Qt::AlignLeft | Qt::AlignTop);
        }
    }

    // Each row pairs a control with its caption and designed rect in twips; a null caption means
    // the control's caption is not compared.
    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label61") << "Label61"
                                 << "The Most Popular Online Orvane Discussion Board. Best "
                                    "Resource For Everything Orvane. Visit www.orvane.example Now"
                                 << QRect(1890, 90, 5610, 435);
        QTest::newRow("Frame1") << "Frame1" << QString() << QRect(90, 1050, 9165, 1725);
        QTest::newRow("Label3") << "Label3" << descriptionText() << QRect(60, 210, 9045, 1425);
        QTest::newRow("cmdTest") << "cmdTest"
                                 << "Test Yourself Now" << QRect(3510, 2970, 2205, 465);
        QTest::newRow("Frame5") << "Frame5" << QString() << QRect(-60, 3630, 9375, 1125);
        QTest::newRow("lblCobrand")
            << "lblCobrand"
            << "Co-brand this software for your site.  Increase loyalty and traffic to your "
               "site. Put your site's name &  link here. See \"Help\" for details.    Click Here "
               "for more info on co-branding."
            << QRect(60, 200, 6945, 615);
        QTest::newRow("lblFullBrand")
            << "lblFullBrand"
            << "Home Business Opportunity. Start your own Internet business and make money "
               "online. Get this software fully branded for your website. Click here for more "
               "details."
            << QRect(60, 200, 6945, 615);
        QTest::newRow("Command3") << "Command3"
                                  << "Donate" << QRect(7020, 510, 1092, 312);
        QTest::newRow("cmdNav_1") << "cmdNav_1"
                                  << "Exit" << QRect(8190, 510, 1092, 312);
    }
    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        Welcome welcome(m_state, m_shell);
        // Geometry and caption are compared by the shared verifyAsDesigned helper from
        // designcheck.h.
        verifyAsDesigned(welcome.window->findChild<QWidget *>(name), caption, twips);
    }

    // Only the title's centre has to match the designed rect; its width only has to fit the text,
    // so a different font still passes as long as the title stays centred.
    void titleIsCentredAndSizedToItsText()
    {
        Welcome welcome(m_state, m_shell);
        auto *title = welcome.window->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(title->text(), QStringLiteral("RO Dezizoviz Izuvaded"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSizeF(), 14.25);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(title->geometry().center(), Twips::rect(2655, 540, 4005, 345).center());
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
    }

    void descriptionEndsWithItsLastSentenceOnALineOfItsOwn()
    {
        Welcome welcome(m_state, m_shell);
        auto *label = welcome.window->findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(label->wordWrap());
        // The sentence's own blank and then 182 more.
        QVERIFY(label->text().contains(QStringLiteral("situations.") + QString(183, u' ') +
                                       QStringLiteral("There are 54")));

        // Lays the text out as a word-wrapping label would, at the label's contents width, summing
        // each line's height.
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
        // The offset where the last sentence begins; one laid-out line must start exactly there.
        const qsizetype lastSentence = label->text().indexOf(QStringLiteral("There are 54"));
        bool ownLine = false;
        for (const QTextLine &line : lines)
            ownLine = ownLine || line.textStart() == lastSentence;
        QVERIFY2(ownLine, "the last sentence starts a line");
        // The total height of the wrapped text must fit the label, or the last sentence would be
        // cut off.
        QVERIFY2(height <= label->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 lines need %2 pixels, the label has %3")
                                .arg(lines.size())
                                .arg(height)
                                .arg(label->contentsRect().height())));
    }

    void menuBarAsDesigned()
    {
        Welcome welcome(m_state, m_shell);
        auto *bar = welcome.window->findChild<QMenuBar *>();
        QVERIFY(bar);
        QStringList top;
        // A submenu is listed by its menu's objectName, a plain action by its own, each joined
        // with its text, such as "mnuFile=&File".
        for (QAction *entry : bar->actions())
            top.append((entry->menu() ? entry->menu()->objectName() : entry->objectName()) + u'=' +
                       entry->text());
        QCOMPARE(top, (QStringList{QStringLiteral("mnuFile=&File"), QStringLiteral("mnuHelp=&Help"),
                                   QStringLiteral("mnuDonate=&Donate"),
                                   QStringLiteral("mnuMakeMoney=Make Money &Online")}));
        // The last top-level entry, Make Money Online, must be shown but disabled.
        QVERIFY(!bar->actions().last()->isEnabled());

        QStringList entries;
        for (const QString &menu : {QStringLiteral("mnuFile"), QStringLiteral("mnuHelp")}) {
            for (QAction *entry : welcome.window->findChild<QMenu *>(menu)->actions())
                entries.append(entry->objectName() + u'=' + entry->text());
        }
        // Separators have empty text, so they appear as "mnuHelpSep1=".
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

    // Neither a click on the disabled entry nor its Alt+O mnemonic may open a page, open a popup,
    // hide the window or end the program.
    void makeMoneyCannotBeChosen()
    {
        Welcome welcome(m_state, m_shell);
        UrlCatcher catcher;
        auto *bar = welcome.window->findChild<QMenuBar *>();
        QAction *makeMoney = bar->actions().last();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoney).center());
        QTest::keyClick(welcome.window, Qt::Key_O, Qt::AltModifier);
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(welcome.window->isVisible());
        QCOMPARE(m_shell.endCalls, 0);
    }

    // The shell's About must be called exactly once, with the welcome window as its parent.
    void aboutOpensOverTheWindow()
    {
        Welcome welcome(m_state, m_shell);
        welcome.window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(m_shell.aboutParents, QList<QWidget *>{welcome.window.data()});
    }

    // The first load writes exactly one key; dating it 20 days back makes the next load ask about
    // updates.
    void loadRunsTheUpdateReminder()
    {
        {
            Welcome first(m_state, m_shell);
            QVERIFY2(!reminderStore().allKeys().isEmpty(), "the first load stores today's date");
        }
        // Twenty days later the load offers the download page.
        QSettings store = reminderStore();
        const QStringList keys = store.allKeys();
        QCOMPARE(keys.size(), 1);
        store.setValue(keys.first(), QDate::currentDate().addDays(-20).toString(Qt::ISODate));
        store.sync();
        UrlCatcher catcher;
        // Answers the question with No, so the reminder must not open any page.
        ModalCloser closer(ModalCloser::press(QMessageBox::No));
        Welcome second(m_state, m_shell);
        QVERIFY(closer.dialogSeen());
        // The two lines of the question are separated by a carriage return.
        QCOMPARE(closer.text(), QStringLiteral("There maybe an update to this software available\r"
                                               "Do you want to check for an update?"));
        QVERIFY(catcher.urls.isEmpty());
    }

    // The rows fit OfferDraw as 6 * r + 1 rounded half to even: 0.25 gives 2.5, which becomes 2;
    // 0.5 gives exactly 4; 7/12 gives 4.5, which becomes 4; 0.9167 gives 6.5002, which becomes 7.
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
        QCOMPARE(FrmMain::OfferDraw(random), n);
    }

    // Odd draws put the cobrand offer in front and even draws the fully-branded one: 1, 3, 5, 7
    // give lblCobrand and 2, 4, 6 give lblFullBrand.
    void offerRotation_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("front");
        for (int n = 1; n <= 7; ++n) {
            const bool cobrand = n % 2 == 1;
            QTest::addRow("n = %d", n)
                << n << (cobrand ? QStringLiteral("lblCobrand") : QStringLiteral("lblFullBrand"));
        }
    }
    // Before any rotation the cobrand offer is in front; the seed from seedDrawing makes the first
    // draw inside rotateOffers equal n.
    void offerRotation()
    {
        QFETCH(int, n);
        QFETCH(QString, front);
        Welcome welcome(m_state, m_shell);
        QCOMPARE(frontOffer(welcome.window)->objectName(), QStringLiteral("lblCobrand"));

        RandomSource random;
        random.seed(seedDrawing(n));
        welcome.window->rotateOffers(random);
        QWidget *shown = frontOffer(welcome.window);
        QCOMPARE(shown->objectName(), front);

        // The offer in front is the one the click reaches, and the one Tab reaches.
        UrlCatcher catcher;
        // The click reaches whichever offer is on top, and the page it requests must match that
        // offer.
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{front == QStringLiteral("lblCobrand")
                                                     ? QStringLiteral("co-brand")
                                                     : QStringLiteral("fully-branded")});
        QCOMPARE(shown->focusPolicy(), Qt::StrongFocus);
        const QString behind = front == QStringLiteral("lblCobrand")
                                   ? QStringLiteral("lblFullBrand")
                                   : QStringLiteral("lblCobrand");
        // Only the front offer takes focus, so Tab cannot reach the hidden one.
        QCOMPARE(welcome.window->findChild<QWidget *>(behind)->focusPolicy(), Qt::NoFocus);
    }

    // Answers and tallies are filled first so the test can see them cleared when a new test
    // begins.
    void testYourselfNowDrawsWhileRepaintingButTakesNoInput()
    {
        for (QString &answer : m_state.test.AnswerSheet)
            answer = QStringLiteral("No");
        m_state.result.TypeTally.fill(3.0);
        Welcome welcome(m_state, m_shell);
        QVERIFY(QTest::qWaitForWindowExposed(welcome.window));

        // Runs inside the draw: the window repaints, and clicks that get through
        // anyway (Exit, a second "Test Yourself Now", the close box) change nothing.
        bool ranInsideDraw = false;
        bool repainted = false;
        // Queued before the click; it only runs if the click handler processes events before the
        // wizard is showing, which is what ranInsideDraw records.
        QTimer::singleShot(0, welcome.window, [&] {
            ranInsideDraw = !openWizard() && welcome.window->isVisible();
            struct PaintSeen : QObject
            {
                bool *seen;
                bool eventFilter(QObject *, QEvent *event) override
                {
                    if (event->type() == QEvent::Paint)
                        *seen = true;
                    return false;
                }
            };
            // Parented to the window, so the filter is deleted along with the window.
            auto *filter = new PaintSeen;
            filter->setParent(welcome.window);
            filter->seen = &repainted;
            welcome.window->installEventFilter(filter);
            welcome.window->update();
            QTest::mouseClick(welcome.window->findChild<QPushButton *>(QStringLiteral("cmdTest")),
                              Qt::LeftButton);
            QTest::mouseClick(welcome.window->findChild<QPushButton *>(QStringLiteral("cmdNav_1")),
                              Qt::LeftButton);
            welcome.window->close();
            // Closing during the draw is refused, so the window stays visible.
            QVERIFY(welcome.window->isVisible());
        });
        QTest::mouseClick(welcome.window->findChild<QPushButton *>(QStringLiteral("cmdTest")),
                          Qt::LeftButton);
        QVERIFY2(ranInsideDraw, "events were processed during the draw");
        QVERIFY2(repainted, "the window repainted during the draw");

        // The window unloads itself with deferred deletion, so it only reads null after posted
        // deletes are flushed; unloading must not end the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!welcome.window, "the welcome window unloads itself");
        QCOMPARE(m_shell.endCalls, 0);

        // Exactly one visible wizard, so the second click during the draw opened nothing more.
        int wizards = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            wizards += qobject_cast<FrmQuestions *>(widget) && widget->isVisible() ? 1 : 0;
        QCOMPARE(wizards, 1);

        // BeginNewTest ran: a fresh permutation, empty answers, zero tallies.
        std::array<qint16, QuestionCount> sorted = m_state.test.QuestionOrder;
        std::sort(sorted.begin(), sorted.end());
        for (int index = 0; index < QuestionCount; ++index)
            QCOMPARE(sorted[index], qint16(index));
        for (const QString &answer : m_state.test.AnswerSheet)
            QVERIFY(answer.isEmpty());
        for (double tally : m_state.result.TypeTally)
            QCOMPARE(tally, 0.0);

        // Removes the wizard so cleanup does not count it as a leaked window; delete-on-close is
        // cleared first, as in Welcome's destructor.
        FrmQuestions *wizard = openWizard();
        wizard->setAttribute(Qt::WA_DeleteOnClose, false);
        delete wizard;
    }

    // An empty string stands for the window's close box.
    void everyOtherCloseEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "cmdNav_1";
        QTest::newRow("File > Exit") << "mnuExit";
        QTest::newRow("close box") << "";
    }
    // Each of these closes must delete the window, end the program exactly once and open no
    // wizard, unlike the close that follows "Test Yourself Now".
    void everyOtherCloseEndsTheProgram()
    {
        QFETCH(QString, how);
        Welcome welcome(m_state, m_shell);
        if (how == QStringLiteral("cmdNav_1"))
            QTest::mouseClick(welcome.window->findChild<QPushButton *>(how), Qt::LeftButton);
        else if (how == QStringLiteral("mnuExit"))
            welcome.window->findChild<QAction *>(how)->trigger();
        else
            QVERIFY(welcome.window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!welcome.window);
        QCOMPARE(m_shell.endCalls, 1);
        QVERIFY(!openWizard());
    }
};

// Creates the application and runs every private slot of TestFrmMain as a test.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
