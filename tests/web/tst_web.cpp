/*
 * Tests the web helpers: page addresses built from a key on the build's site host, their hand-off
 * to the desktop opener (caught by UrlCatcher instead of a browser), the update reminder and the
 * link label. Each test starts from an empty reminder store in Qt's test-mode paths and fails in
 * cleanup() on any top-level window left visible. The reminder runs against a fixed Today; its box
 * is answered by a ModalCloser or, where none should come, closed by an UnexpectedModalWatch so
 * the test fails rather than hangs. The link label tests cover the caption as shown and opening by
 * mouse and keys.
 */
#include "web/linklabel.h"
#include "web/updatereminder.h"
#include "web/webpage.h"

#include "modalcloser.h"
#include "urlcatcher.h"
#include "windowcheck.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// The reminder tests pass this as the current date, which fixes the boundaries in reminder_data:
// 2024-02-25 and 2024-03-24 lie 14 days away, 2024-02-24 and 2024-03-25 lie 15 days away.
const QDate Today(2024, 3, 10);

// An INI store in the user scope with the application name as both organization and application;
// reminderDateIsWrittenToDiskInIsoForm checks that the reminder writes to this same file.
QSettings reminderStore()
{
    const QString app = QCoreApplication::applicationName();
    return {QSettings::IniFormat, QSettings::UserScope, app, app};
}

const QString StoredKey = QStringLiteral("Settings/LastReminder");

// What a message box looked like when it came up, before the test answered it.
struct SeenBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Watches for any modal dialog during a call that should show none; closes it so
// the test fails instead of hanging.
class UnexpectedModalWatch
{
public:
    // Polls every 10 ms, which only happens while some event loop runs, as it does under a shown
    // dialog; the title and, for a message box, the text of a dialog it meets are kept, and
    // closing it lets the blocked call return.
    UnexpectedModalWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                m_seen = dialog->windowTitle() + QStringLiteral(": ") +
                         (qobject_cast<QMessageBox *>(dialog)
                              ? qobject_cast<QMessageBox *>(dialog)->text()
                              : QString());
                dialog->close();
            }
        });
        m_timer.start();
    }
    QString seen() const { return m_seen; }

private:
    QTimer m_timer;
    QString m_seen;
};

} // namespace

class TestWeb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Points QStandardPaths at test-only locations, so what the tests write does not land among
    // the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Clearing and syncing before each test keeps a reminder date left by one test from
        // deciding whether the next one shows the box.
        QSettings store = reminderStore();
        store.clear();
        store.sync();
    }
    void cleanup()
    {
        // The names are read before disposing, since closing makes the windows invisible.
        const QStringList left = visibleTopLevelWindows();
        disposeTopLevelWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
    }

    void pageAddress_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"home-page", "help-web-page", "download-web-page", "donate",
                                "co-brand", "fully-branded"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    // Each key must come out as the one and only page query item of the fixed script address;
    // these keys need no percent-encoding, so the fully encoded form matches the plain
    // concatenation.
    void pageAddress()
    {
        QFETCH(QString, key);
        const QUrl url = WebPageAddress(key);
        QCOMPARE(
            url.toString(QUrl::FullyEncoded),
            QStringLiteral("http://www.orvane.example/qz-free-rizuvizur-software/ssd.php?page=") +
                key);
        QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("page")), key);
    }

    void siteHostComesFromTheBuild()
    {
        // RDZ_SITE_HOST is defined by the build, and the page addresses must use that same host.
        QCOMPARE(MakerSiteAddress(), QStringLiteral(RDZ_SITE_HOST));
        QCOMPARE(WebPageAddress(QStringLiteral("donate")).host(), MakerSiteAddress());
    }

    void openWebPageReachesTheDesktopOpener()
    {
        // The catcher is made first so its handlers are in place when OpenWebPage asks the
        // desktop; both addresses must arrive, in call order.
        UrlCatcher catcher;
        OpenWebPage(QStringLiteral("donate"));
        OpenWebPage(QStringLiteral("co-brand"));
        QCOMPARE(catcher.urls, QList<QUrl>({WebPageAddress(QStringLiteral("donate")),
                                            WebPageAddress(QStringLiteral("co-brand"))}));
    }

    void reminder_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored yet
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("pagesOpened");

        // Against Today, a date up to 14 days away in either direction stays quiet and is kept,
        // while 15 or more asks and stores today whatever the answer, and only Yes opens the
        // download page; no date, an empty one or today's stores today silently, and text that is
        // not an ISO date is left as it is.
        const QString today = QStringLiteral("2024-03-10");
        // NoButton marks the rows where no box is expected, so no answer is ever pressed.
        const int none = QMessageBox::NoButton;
        const QStringList noPage;
        QTest::newRow("first run") << QString() << false << none << today << noPage;
        QTest::newRow("empty value") << QStringLiteral("") << false << none << today << noPage;
        QTest::newRow("same day") << today << false << none << today << noPage;
        QTest::newRow("14 days past") << QStringLiteral("2024-02-25") << false << none
                                      << QStringLiteral("2024-02-25") << noPage;
        QTest::newRow("15 days past, No")
            << QStringLiteral("2024-02-24") << true << int(QMessageBox::No) << today << noPage;
        QTest::newRow("15 days past, Yes")
            << QStringLiteral("2024-02-24") << true << int(QMessageBox::Yes) << today
            << QStringList{QStringLiteral("download-web-page")};
        QTest::newRow("a year past, No")
            << QStringLiteral("2023-03-10") << true << int(QMessageBox::No) << today << noPage;
        QTest::newRow("14 days future") << QStringLiteral("2024-03-24") << false << none
                                        << QStringLiteral("2024-03-24") << noPage;
        QTest::newRow("15 days future, No")
            << QStringLiteral("2024-03-25") << true << int(QMessageBox::No) << today << noPage;
        QTest::newRow("15 days future, Yes")
            << QStringLiteral("2024-03-25") << true << int(QMessageBox::Yes) << today
            << QStringList{QStringLiteral("download-web-page")};
        QTest::newRow("garbage") << QStringLiteral("not a date") << false << none
                                 << QStringLiteral("not a date") << noPage;
        QTest::newRow("locale short date") << QStringLiteral("10/02/2024") << false << none
                                           << QStringLiteral("10/02/2024") << noPage;
    }
    void reminder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(int, answer);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, pagesOpened);

        {
            QSettings store = reminderStore();
            // A null string leaves the key absent, unlike the empty-value row, which stores an
            // empty string.
            if (!stored.isNull())
                store.setValue(StoredKey, stored);
            store.sync();
        }
        UrlCatcher catcher;
        QString storedWhenPageOpened;
        // Reads the store at the moment a page opens, so the Yes rows also check that the new date
        // is saved before the page is opened.
        connect(&catcher, &UrlCatcher::opened, this,
                [&] { storedWhenPageOpened = reminderStore().value(StoredKey).toString(); });

        if (shown) {
            SeenBox seen;
            {
                // The box's contents are captured before the row's answer is pressed, since the
                // box is gone once UpdateReminder returns.
                ModalCloser closer([&seen, answer](QWidget *dialog) {
                    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                        seen = {box->text(), box->windowTitle(), box->icon(),
                                box->standardButtons()};
                    }
                    ModalCloser::press(answer)(dialog);
                });
                UpdateReminder(nullptr, Today);
            }
            // Text, title, Information icon and the Yes/No button pair are compared exactly, the
            // carriage return between the sentences included.
            QCOMPARE(seen.text, QStringLiteral("There maybe an update to this software "
                                               "available\rDo you want to check for an update?"));
            QCOMPARE(seen.title, QStringLiteral("RO Dezizoviz Izuvaded"));
            QCOMPARE(seen.icon, QMessageBox::Information);
            QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        } else {
            // If a box comes anyway, the watch closes it so UpdateReminder returns and the check
            // below fails naming the box.
            UnexpectedModalWatch watch;
            UpdateReminder(nullptr, Today);
            QVERIFY2(watch.seen().isEmpty(), qPrintable(watch.seen()));
        }

        QCOMPARE(catcher.pageKeys(), pagesOpened);
        // Checked only when a page was opened, since only then does the slot fill
        // storedWhenPageOpened.
        if (!pagesOpened.isEmpty())
            QCOMPARE(storedWhenPageOpened, storedAfter);
        QCOMPARE(reminderStore().value(StoredKey).toString(), storedAfter);
    }

    void reminderDateIsWrittenToDiskInIsoForm()
    {
        // On the empty store left by init() this is the first-run case: no box, and today's date
        // is stored.
        UpdateReminder(nullptr, Today);
        const QString fileName = reminderStore().fileName();
        const QString app = QCoreApplication::applicationName();
        QVERIFY2(fileName.endsWith(u'/' + app + u'/' + app + QStringLiteral(".ini")),
                 qPrintable(fileName));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The raw file is searched, so the written form of the date is checked and not only what
        // QSettings reads back.
        QVERIFY2(content.contains("[Settings]") && content.contains("LastReminder=2024-03-10"),
                 content.constData());
    }

    void answeredReminderStaysQuietForFourteenDays()
    {
        // An old date makes the first call ask; answering No then stores Today.
        reminderStore().setValue(StoredKey, QStringLiteral("2024-01-01"));
        UrlCatcher catcher;
        {
            ModalCloser closer(ModalCloser::press(QMessageBox::No));
            UpdateReminder(nullptr, Today);
        }
        // Today and 14 days to either side lie inside the quiet period, so none of these calls may
        // show a box.
        for (const QDate &day : {Today, Today.addDays(14), Today.addDays(-14)}) {
            UnexpectedModalWatch watch;
            UpdateReminder(nullptr, day);
            QVERIFY2(watch.seen().isEmpty(), qPrintable(day.toString(Qt::ISODate)));
        }
        {
            // At 15 days the box comes again; since both answers are No, no page may have been
            // opened.
            ModalCloser closer(ModalCloser::press(QMessageBox::No));
            UpdateReminder(nullptr, Today.addDays(15));
        }
        QVERIFY(catcher.urls.isEmpty());
    }

    void reminderIsCentred_data()
    {
        QTest::addColumn<bool>("parentShown");
        // The welcome window asks while it loads, before it is placed or shown.
        QTest::newRow("over a window still loading") << false;
        QTest::newRow("over a shown window") << true;
    }
    void reminderIsCentred()
    {
        QFETCH(bool, parentShown);
        reminderStore().setValue(StoredKey, QStringLiteral("2024-01-01"));
        QWidget window;
        window.setGeometry(40, 60, 500, 300);
        if (parentShown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QPoint boxCentre;
        {
            ModalCloser closer([&boxCentre](QWidget *dialog) {
                boxCentre = dialog->frameGeometry().center();
                ModalCloser::press(QMessageBox::No)(dialog);
            });
            UpdateReminder(&window, Today);
        }
        // Over a window not yet shown the box must sit at the middle of the screen's available
        // area, over a shown one at the middle of its frame; the 4-pixel Manhattan tolerance
        // allows small offsets.
        const QPoint expected = parentShown ? window.frameGeometry().center()
                                            : window.screen()->availableGeometry().center();
        QVERIFY2((boxCentre - expected).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centred at %1,%2, expected %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Click here for more details.")
                               << QStringLiteral("Click here for more details.");
        QTest::newRow("doubled ampersand") << QStringLiteral("Put your site's name &&  link here.")
                                           << QStringLiteral("Put your site's name &  link here.");
        QTest::newRow("access key")
            << QStringLiteral("&About Software") << QStringLiteral("About Software");
        // A doubled ampersand shows as one and a single access-key ampersand is dropped: "&&&Go &&
        // on" reads as && to &, &G to G, && to &, giving "&Go & on".
        QTest::newRow("both") << QStringLiteral("&&&Go && on") << QStringLiteral("&Go & on");
    }
    void displayText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        // The static helper, the label's text and its accessible name must all agree.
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
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        // Right and middle clicks open nothing; the page opens on the left press itself, before
        // the release, and the release adds no second opening.
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mouseClick(label, Qt::MiddleButton);
        QVERIFY(catcher.urls.isEmpty());
        QTest::mousePress(label, Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{QStringLiteral("fully-branded")});
        QTest::mouseRelease(label, Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), 1);
    }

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
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        auto *label = new LinkLabel(QStringLiteral("Click here"), &window);
        label->opensPage(QStringLiteral("home-page"));
        layout->addWidget(edit);
        layout->addWidget(label);
        window.show();
        // The window must be active for focus to move; Tab from the line edit checks that the
        // label takes keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(label->hasFocus());

        QTest::keyClick(label, Qt::Key(key));
        QCOMPARE(catcher.urls.size(), opens);
        if (opens)
            QCOMPARE(catcher.pageKeys().value(0), QStringLiteral("home-page"));
        // Press, a hand-made auto-repeat press (last argument true), then release: the repeat must
        // not open again, so an activating key ends with two openings and a letter with none.
        QTest::sendKeyEvent(QTest::KeyAction::Press, label, Qt::Key(key), QString(),
                            Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(label, &repeat);
        QTest::sendKeyEvent(QTest::KeyAction::Release, label, Qt::Key(key), QString(),
                            Qt::NoModifier);
        QCOMPARE(catcher.urls.size(), 2 * opens);
    }
};

QTEST_MAIN(TestWeb)
#include "tst_web.moc"
