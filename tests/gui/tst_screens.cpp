// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// Every window of the program in several languages on one screen at one scale: the screen
// (RDZ_SCREEN, "1366x768") and the scale (QT_SCALE_FACTOR) are the cell of the matrix that
// CTest runs this test in, each cell in a process of its own. On the offscreen platform the
// windows have small frames; in the X11 cells a window manager frames them with title bars.
// With RDZ_SHOTS set to a folder, a picture of each window is left there for the contact
// sheet (scripts/contact-sheet.sh), named <window>-<language>-<cell>.png.

#include "app/translations.h"
#include "windows/aboutbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/resultwindow.h"
#include "windows/welcomewindow.h"

#include "designcheck.h"
#include "programtest.h"
#include "textfit.h"
#include "timelimits.h"
#include "windowwalk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include "engine/settingsstore.h"

using namespace Qt::StringLiterals;

namespace {

// The designs a window is placed from, by the walk's name of the window.
QList<const Design::Window *> designsOf(const QString &window)
{
    if (window == u"welcome window")
        return {&WelcomeWindow::design()};
    if (window == u"About box")
        return {&AboutBox::design()};
    if (window == u"wizard")
        return {&QuestionWizard::design()};
    if (window == u"frame with the result")
        return {&FrameWindow::design(), &ResultWindow::design()};
    if (window == u"result document")
        return {&ResultDocumentWindow::design()};
    return {};
}

// A message box leaves the window manager room for its whole title: the title in a bold
// title font, an icon and three buttons beside it, as far as the screen holds it.
QString titleCut(QWidget *box)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    const int needed = std::min(QFontMetrics(font).horizontalAdvance(box->windowTitle()) + 4 * bar,
                                box->screen()->availableGeometry().width() - 2 * bar);
    if (box->width() >= needed)
        return {};
    return u"%1 wide, its title needs %2"_s.arg(box->width()).arg(needed);
}

QString cellName()
{
    return QString::fromLocal8Bit(qgetenv("RDZ_SCREEN")) + u'@' +
           QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR"));
}

} // namespace

class TestScreens : public ProgramTest
{
    Q_OBJECT
public:
    // The cell's screen, with window frames, before the application starts; an X display
    // is what it is.
    static void initMain()
    {
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen"))
            return ProgramTest::initMain();
        const QStringList size = qEnvironmentVariable("RDZ_SCREEN", u"1280x1024"_s).split(u'x');
        static const QString config =
            QDir::temp().filePath(u"rdz-screens-%1.json"_s.arg(QCoreApplication::applicationPid()));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(u"{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"cell\", "
                       "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                       "\"logicalBaseDpi\": 96, \"dpr\": 1}]}"_s.arg(size.value(0), size.value(1))
                           .toUtf8());
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        ProgramTest::initMain();
    }

private Q_SLOTS:
    void init()
    {
        QSettings store = settingsStore();
        store.clear();
        store.sync();
    }
    void cleanup()
    {
        installTranslations(QLocale::c());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramTest::cleanup();
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "ru", "ja", "ar"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // In every window: nothing overlaps, no text is cut, nothing shows through from behind
    // another control, every control can be reached by Tab and shows whole after
    // scrolling, and the window, its frame included, stays inside the screen's available
    // area. Message boxes show their whole titles.
    void everyWindowFits()
    {
        QFETCH(QString, language);
        QCOMPARE(installTranslations(QLocale(language)), language == u"en" ? QString() : language);
        const QString shots = qEnvironmentVariable("RDZ_SHOTS");
        QStringList faults;
        walkThroughEveryWindow(
            [&](const QString &name, QWidget *window) {
                // Shown, and framed by the window manager (offscreen, by the platform): Qt
                // learns of the frame a moment after the window shows, and now and then only
                // at the window's next event.
                QVERIFY(QTest::qWaitForWindowExposed(window));
                if (!QTest::qWaitFor(
                        [window] {
                            const QRect frame = window->frameGeometry();
                            return !frame.isEmpty() && frame.size() != window->size();
                        },
                        TimeLimits::scaledMs(2000)))
                    qInfo("%s: its frame is not known; checked as it stands", qPrintable(name));
                QCoreApplication::processEvents();
                const auto note = [&](const QStringList &found) {
                    for (const QString &fault : found) {
                        if (!fault.isEmpty())
                            faults << u"%1: %2"_s.arg(name, fault);
                    }
                };
                note({outsideScreen(window)});
                if (qobject_cast<QMessageBox *>(window)) {
                    note({titleCut(window)});
                } else {
                    QStringList overlapping = textsOverlapping(window);
                    // The report box covers the captions under it (showingThrough checks
                    // that none of them shows).
                    overlapping.removeIf(
                        [](const QString &fault) { return fault.contains(u" and RTB "); });
                    note(textsNotFitting(window) + overlapping);
                    for (const Design::Window *design : designsOf(name))
                        note(showingThrough(window, *design));
                }
                if (!shots.isEmpty())
                    window->grab().save(QDir(shots).filePath(u"%1-%2-%3.png"_s.arg(
                        QString(name).replace(u' ', u'-'), language, cellName())));
                // Last: it scrolls the content and moves the focus.
                if (!qobject_cast<QMessageBox *>(window))
                    note(unreachable(window));
            },
            {.messages = true, .saveDialog = false});
        if (QTest::currentTestFailed())
            return;
        faults.removeAll(QString());
        faults.removeDuplicates();
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(u"%1 faults on %2 (see above)"_s.arg(faults.size()).arg(cellName())));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
