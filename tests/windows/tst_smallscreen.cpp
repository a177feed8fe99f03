// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "programtest.h"
#include "scoredresult.h"
#include "widgets/programlook.h"
#include "windowcheck.h"
#include "windows/aboutbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/welcomewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

constexpr QSize SmallScreen(640, 480);

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// The part of the widget, on the screen, that its parents up to last do not cut off (all
// of them when last is none).
QRect unclippedOnScreen(const QWidget *widget, const QWidget *last = nullptr)
{
    QRect part(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        part &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        if (parent == last)
            break;
    }
    return part;
}

// The controls a user works with: every named button, label, menu bar and text box.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) ||
                             qobject_cast<QLabel *>(widget) || qobject_cast<QTextEdit *>(widget) ||
                             qobject_cast<QMenuBar *>(widget);
        if (control && widget->isVisible() && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            controls.append(widget);
    }
    return controls;
}

// Scrolls, as the user would with the scroll bars, until the whole control is in view.
void scrollTo(QWidget *control)
{
    auto *area = control->window()->findChild<QScrollArea *>(QStringLiteral("fittingArea"));
    if (!area)
        return;
    const QRect place(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                        place.height() / 2 + 1);
}

// On the screen with all of it that the window's design shows (a design may cut a control
// at its own edge), none of that cut off by scrolling; otherwise where it is.
QString placeProblem(const QWidget *control, const QRect &available)
{
    const auto *area = control->window()->findChild<QScrollArea *>(QStringLiteral("fittingArea"));
    const QRect designed = unclippedOnScreen(control, area ? area->widget() : control->window());
    const QRect seen = unclippedOnScreen(control);
    if (!seen.isEmpty() && seen == designed && available.contains(seen))
        return {};
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1: designed to show %2, seen %3, screen %4")
        .arg(control->objectName(), text(designed), text(seen), text(available));
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestSmallScreen : public ProgramTest
{
    Q_OBJECT
public:
    // One screen of 640 x 480, with window frames, set up before the application starts.
    static void initMain()
    {
        static const QString config = QDir::temp().filePath(
            QStringLiteral("rdz-small-screen-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "small",
                "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                "dpr": 1}]})")
                           .arg(SmallScreen.width())
                           .arg(SmallScreen.height())
                           .toUtf8());
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        ProgramTest::initMain();
    }

private Q_SLOTS:
    void everyControlReachable_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<bool>("scrolls"); // whether the design is too large for the screen

        QTest::newRow("welcome window")
            << WindowMaker([] { return std::make_unique<WelcomeWindow>(); }) << false;
        QTest::newRow("question wizard") << WindowMaker([] {
            static ProgramState state;
            beginNewTest(state, 1);
            return std::make_unique<QuestionWizard>(state.test);
        }) << false;
        QTest::newRow("about box")
            << WindowMaker([] { return std::make_unique<AboutBox>(); }) << false;
        QTest::newRow("frame window") << WindowMaker([] {
            auto frame = std::make_unique<FrameWindow>();
            frame->showFrame();
            return frame;
        }) << false;
        QTest::newRow("result document window") << WindowMaker([] {
            static ProgramState state;
            takeTest(state, {6, 5, 4, 3, 2, 1, 0, 1, 2}, 7);
            return std::make_unique<ResultDocumentWindow>(state, QStringLiteral("Described."));
        }) << true;
    }

    // Each window fits the screen, frame and title bar included, and every control can be
    // brought whole onto the screen: by scrolling, and for those Tab reaches, by Tab.
    void everyControlReachable()
    {
        QFETCH(WindowMaker, make);
        QFETCH(bool, scrolls);
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), SmallScreen);
        const QRect available = screen->availableGeometry();

        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY2(available.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
        QVERIFY2(window->frameGeometry() != window->geometry(), "no window frame to fit");
        QCOMPARE(window->findChild<QScrollArea *>(QStringLiteral("fittingArea")) != nullptr,
                 scrolls);

        const QList<QWidget *> controls = controlsOf(window.get());
        QVERIFY(controls.size() >= 3);
        for (QWidget *control : controls) {
            scrollTo(control);
            const QString problem = placeProblem(control, available);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }

        // Tab from the first control to the last: each one Tab reaches comes into view.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget *first = window->nextInFocusChain();
        while (first != window.get() && !(first->focusPolicy() & Qt::TabFocus))
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        QWidget *reached = QApplication::focusWidget();
        QVERIFY(reached);
        QSet<QWidget *> seen;
        while (reached && !seen.contains(reached)) {
            seen.insert(reached);
            if (controls.contains(reached)) {
                const QString problem = placeProblem(reached, available);
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("by Tab: ") + problem));
            }
            QTest::keyClick(reached, Qt::Key_Tab);
            reached = QApplication::focusWidget();
        }
        QVERIFY(seen.size() >= 2);
        window->close();
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
