// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "design/designlayout.h"
#include "designcheck.h"
#include "programtest.h"
#include "scoredresult.h"
#include "widgets/programlook.h"
#include "windowcheck.h"
#include "windows/aboutbox.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/resultdocumentwindow.h"
#include "windows/welcomewindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr QSize SmallScreen(640, 480);

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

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
        // Whether the content scrolls: each window fits, the document shortened.
        QTest::addColumn<bool>("scrolls");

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
        }) << false;
    }

    // Each window fits the screen, frame and title bar included, and every control can be
    // brought whole onto the screen: by scrolling, and for those Tab reaches, by Tab.
    void everyControlReachable()
    {
        QFETCH(WindowMaker, make);
        QFETCH(bool, scrolls);
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), SmallScreen);

        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString outside = outsideScreen(window.get());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY2(window->frameGeometry() != window->geometry(), "no window frame to fit");
        const DesignLayout *layout = DesignLayout::placing(window.get());
        QVERIFY(layout);
        QCOMPARE(layout->scrolling(), scrolls);

        const QStringList faults = unreachable(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        window->close();
    }

    // On a screen too small for a design that cannot shorten, the content scrolls as a
    // whole, and Tab brings each control into view.
    void contentScrollsWhereNothingShortens()
    {
        // The welcome window in a larger font: taller than the screen.
        WelcomeWindow welcome;
        welcome.setFont(QFont(welcome.font().family(), 16));
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        const DesignLayout *layout = DesignLayout::placing(&welcome);
        QVERIFY(layout->scrolling());
        const QString outside = outsideScreen(&welcome);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        const QStringList faults = unreachable(&welcome);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        welcome.close();
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
