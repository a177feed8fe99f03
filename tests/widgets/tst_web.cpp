// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/linklabel.h"
#include "widgets/webpage.h"

#include "programtest.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

// Checks the web page addresses built from page keys, how they reach the catcher when opened, and
// how LinkLabel shows its caption and opens its page from the mouse and the keyboard.
class TestWeb : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void pageAddress_data()
    {
        QTest::addColumn<QString>("key");
        // Each key is also its row's name, so a failing row names the key at fault.
        for (const char *key : {"home-page", "help-web-page", "download-web-page", "donate",
                                "co-brand", "fully-branded"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void pageAddress()
    {
        QFETCH(QString, key);
        const QUrl url = webPageAddress(key);
        // Compares the whole fully encoded address, so any extra query item, fragment or change in
        // encoding fails here and not only a wrong key.
        QCOMPARE(
            url.toString(QUrl::FullyEncoded),
            QStringLiteral("http://www.orvane.example/qz-free-rizuvizur-software/ssd.php?page=") +
                key);
        // Parses the query back: exactly one item, named "page" and holding the key unchanged.
        QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("page")), key);
    }

    void siteHostComesFromTheBuild()
    {
        // RDZ_SITE_HOST is a macro turned into a string literal, so both the maker's site and each
        // page address must use the host fixed when the tests are built.
        QCOMPARE(makerSiteAddress(), QStringLiteral(RDZ_SITE_HOST));
        QCOMPARE(webPageAddress(QStringLiteral("donate")).host(), makerSiteAddress());
    }

    void openWebPageReachesTheDesktopOpener()
    {
        // The catcher keeps, in order, the addresses that reach it while it lives; the comparison
        // wants both pages, in call order, and nothing more.
        UrlCatcher catcher;
        openWebPage(QStringLiteral("donate"));
        openWebPage(QStringLiteral("co-brand"));
        QCOMPARE(catcher.urls, QList<QUrl>({webPageAddress(QStringLiteral("donate")),
                                            webPageAddress(QStringLiteral("co-brand"))}));
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Click here for more details.")
                               << QStringLiteral("Click here for more details.");
        // The caption "&&" stands for one shown "&"; the double space after it is kept as it is.
        QTest::newRow("doubled ampersand") << QStringLiteral("Put your site's name &&  link here.")
                                           << QStringLiteral("Put your site's name &  link here.");
        QTest::newRow("access key")
            << QStringLiteral("&About Software") << QStringLiteral("About Software");
        // "&&&Go": the first pair gives a shown "&", the third "&" marks the access key on "G" and
        // is dropped; " && " later gives " & ".
        QTest::newRow("both") << QStringLiteral("&&&Go && on") << QStringLiteral("&Go & on");
    }
    void displayText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        // The static conversion, the text of a constructed label and its accessible name must all
        // agree, so screen readers hear exactly what is shown.
        QCOMPARE(LinkLabel::displayText(caption), shown);
        LinkLabel label(caption);
        QCOMPARE(label.text(), shown);
        QCOMPARE(label.accessibleName(), shown);
    }

    void linkLabelOpensItsPageOnLeftPress()
    {
        UrlCatcher catcher;
        QWidget window;
        auto *label = new LinkLabel(QStringLiteral("Click here"), &window);
        label->opensPage(QStringLiteral("fully-branded"));
        window.show();
        // Mouse events are only delivered to a window that is exposed, so the clicks below would
        // do nothing before this.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        // Right and middle clicks, each a full press and release, must open nothing.
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mouseClick(label, Qt::MiddleButton);
        QVERIFY(catcher.urls.isEmpty());
        // The page opens on the left press itself, before any release.
        QTest::mousePress(label, Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{QStringLiteral("fully-branded")});
        // The release must not open the page a second time; the count stays at one.
        QTest::mouseRelease(label, Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), 1);
    }

    // The opens column is the number of pages one key stroke opens: 1 for Space, Return and keypad
    // Enter, 0 for a letter.
    void linkLabelKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("opens");
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << 0;
    }
    void linkLabelKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, opens);
        UrlCatcher catcher;
        QWidget window;
        // The line edit comes first in the layout so that Tab from it moves the focus to the
        // label, which proves the label takes tab focus.
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        auto *label = new LinkLabel(QStringLiteral("Click here"), &window);
        label->opensPage(QStringLiteral("home-page"));
        layout->addWidget(edit);
        layout->addWidget(label);
        window.show();
        // Keyboard focus needs an active window; a window that is only exposed would not take the
        // Tab.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(label->hasFocus());

        // One full click of the key, press and release; a letter must open nothing.
        QTest::keyClick(label, Qt::Key(key));
        QCOMPARE(catcher.urls.size(), opens);
        if (opens)
            QCOMPARE(catcher.pageKeys().value(0), QStringLiteral("home-page"));
        // Press, auto-repeated press, release: together they must add exactly one more opening per
        // opening key, so holding the key down never opens the page again.
        QTest::sendKeyEvent(QTest::KeyAction::Press, label, Qt::Key(key), QString(),
                            Qt::NoModifier);
        // The last argument marks the event as an auto-repeat, which QTest's own key helpers do
        // not produce.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(label, &repeat);
        QTest::sendKeyEvent(QTest::KeyAction::Release, label, Qt::Key(key), QString(),
                            Qt::NoModifier);
        QCOMPARE(catcher.urls.size(), 2 * opens);
    }
};

// QTEST_MAIN builds a QApplication, which the widgets and the focus handling here need.
QTEST_MAIN(TestWeb)
#include "tst_web.moc"
