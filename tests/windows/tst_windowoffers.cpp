// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/programstate.h"
#include "engine/teststate.h"
#include "widgets/programlook.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/welcomewindow.h"

#include "accessibilitycheck.h"
#include "programtest.h"
#include "urlcatcher.h"
#include "windowcheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Opens one of the windows that show the maker's offers, on its own.
using Opener = std::function<QWidget *(ProgramState &)>;

} // namespace

Q_DECLARE_METATYPE(Opener)

// The windows that show the offer pair: which offer each shows in front, on which band,
// and that what the pair promises holds in each (the pair itself: tst_offers).
class TestWindowOffers : public ProgramTest
{
    Q_OBJECT

private:
    // The window, shown; it stays until the test deletes it.
    static QWidget *open(const Opener &opener, ProgramState &state)
    {
        QWidget *window = opener(state);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }

private Q_SLOTS:
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramTest::cleanup();
    }

    void theOfferInFront_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("pageKey");
        QTest::addColumn<QStringList>("besides"); // what else the band lists
        QTest::newRow("welcome window")
            << Opener([](ProgramState &) { return new WelcomeWindow; }) << "Frame5"
            << "lblCobrand"
            << "co-brand" << QStringList{QStringLiteral("Command3"), QStringLiteral("cmdNav_1")};
        QTest::newRow("question wizard") << Opener([](ProgramState &state) {
            beginNewTest(state, 138);
            return new QuestionWizard(state.test);
        }) << "fraFullBrand"
                                         << "lblCobrand"
                                         << "co-brand" << QStringList{};
        QTest::newRow("frame") << Opener([](ProgramState &) { return new FrameWindow; })
                               << "picBottom"
                               << "lblFullBrand"
                               << "fully-branded" << QStringList{QStringLiteral("cmdExit")};
    }
    void theOfferInFront()
    {
        QFETCH(Opener, opener);
        QFETCH(QString, band);
        QFETCH(QString, front);
        QFETCH(QString, pageKey);
        QFETCH(QStringList, besides);
        ProgramState state;
        std::unique_ptr<QWidget> window(open(opener, state));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *container = window->findChild<QWidget *>(band);
        QVERIFY(container);
        auto *offer = window->findChild<QLabel *>(front);
        QVERIFY(offer);

        // The click where the offer is seen opens its page.
        QWidget *seen = container->childAt(offer->geometry().center());
        QCOMPARE(seen, offer);
        UrlCatcher catcher;
        QTest::mouseClick(seen, Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{pageKey});

        // Read as a link; the band lists it and not the offer it covers.
        QVERIFY(verifyReadAsLink(offer, offer->text(), pageKey));
        QStringList listed = accessibleChildren(container);
        listed.sort();
        QStringList expected = besides;
        expected.append(front);
        expected.sort();
        QCOMPARE(listed, expected);
    }

    // Under a dark theme the blue offer in front stays on a light ground.
    void legibleUnderADarkTheme_data() { theOfferInFront_data(); }
    void legibleUnderADarkTheme()
    {
        QFETCH(Opener, opener);
        QFETCH(QString, front);
        const ScopedDarkPalette dark;
        ProgramState state;
        std::unique_ptr<QWidget> window(open(opener, state));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *offer = window->findChild<QLabel *>(front);
        QCOMPARE(offer->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        const QColor ground = drawnBackground(offer);
        QVERIFY2(contrastRatio(QColor(0, 0, 255), ground) >= 4.5, qPrintable(ground.name()));
    }

    // Make Money is on the menu bar but never acts: neither a click on it nor its access
    // key opens a page, a menu or a box, and the window stays as it was.
    void makeMoneyCannotBeChosen_data() { theOfferInFront_data(); }
    void makeMoneyCannotBeChosen()
    {
        QFETCH(Opener, opener);
        ProgramState state;
        std::unique_ptr<QWidget> window(open(opener, state));
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *bar = window->findChild<QMenuBar *>();
        auto *makeMoney = window->findChild<QAction *>(QStringLiteral("mnuMakeMoney"));
        QVERIFY(bar && makeMoney);
        QVERIFY(bar->actions().contains(makeMoney));
        QSignalSpy triggered(makeMoney, &QAction::triggered);
        UrlCatcher catcher;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoney).center());
        QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
        // What the click or the key would have set off is posted: one turn delivers it.
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), 0);
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(window->isVisible());
    }

    // Return and keypad Enter press the push button that has the focus, as Space does,
    // in every window: the button is clicked once, whatever the click then asks for
    // (each window's own tests say what its buttons ask for).
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<QString>("name");
        const Opener welcome([](ProgramState &) { return new WelcomeWindow; });
        const Opener wizard([](ProgramState &state) {
            beginNewTest(state, 138);
            return new QuestionWizard(state.test);
        });
        // Back needs a question to go back to.
        const Opener wizardOnQuestion2([wizard](ProgramState &state) {
            QWidget *window = wizard(state);
            window->findChild<QAbstractButton *>(QStringLiteral("cmdNext"))->click();
            return window;
        });
        const Opener frame([](ProgramState &) { return new FrameWindow; });
        QTest::newRow("welcome window, Test Yourself Now") << welcome << "cmdTest";
        QTest::newRow("welcome window, Donate") << welcome << "Command3";
        QTest::newRow("welcome window, Exit") << welcome << "cmdNav_1";
        QTest::newRow("question wizard, Next") << wizard << "cmdNext";
        QTest::newRow("question wizard, Back") << wizardOnQuestion2 << "cmdBack";
        QTest::newRow("frame, Save") << frame << "cmdSave";
        QTest::newRow("frame, Start Again") << frame << "cmdStart";
        QTest::newRow("frame, Donate") << frame << "cmdDonate";
        QTest::newRow("frame, Exit") << frame << "cmdExit";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(Opener, opener);
        QFETCH(QString, name);
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                             std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            ProgramState state;
            std::unique_ptr<QWidget> window(open(opener, state));
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            auto *button = window->findChild<QAbstractButton *>(name);
            QVERIFY(button);
            button->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), button);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            UrlCatcher catcher;
            QTest::keyClick(button, key, modifiers);
            QCOMPARE(clicked.count(), 1);
        }
    }
};

QTEST_MAIN(TestWindowOffers)
#include "tst_windowoffers.moc"
