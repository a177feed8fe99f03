// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// The workarounds for what a screen reader reads, with Qt's accessibility bridge on (it is
// only while assistive technology listens): CTest runs this on the private X display inside
// a D-Bus session whose accessibility bus the test starts.
#include "access/accessibility.h"
#include "atspiclient.h"
#include "timelimits.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the program tells assistive technology, instead of telling it, while it lives.
class RecordedEvents
{
public:
    RecordedEvents()
    {
        s_recorded = &m_events;
        QAccessible::installUpdateHandler(&RecordedEvents::record);
    }
    ~RecordedEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_recorded = nullptr;
    }
    RecordedEvents(const RecordedEvents &) = delete;
    RecordedEvents &operator=(const RecordedEvents &) = delete;

    struct Event
    {
        QAccessible::Event type;
        QObject *object;
    };
    const QList<Event> &events() const { return m_events; }

private:
    static void record(QAccessibleEvent *event)
    {
        if (s_recorded)
            s_recorded->append({event->type(), event->object()});
    }
    static inline QList<Event> *s_recorded = nullptr;
    QList<Event> m_events;
};

// A window with two buttons, the focus on the second.
struct TwoButtons
{
    TwoButtons()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        second->setFocus();
    }
    QWidget window;
    QPushButton *first = new QPushButton(u"Back"_s);
    QPushButton *second = new QPushButton(u"Next"_s);
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    std::optional<AtSpiClient> m_bus;

public:
    // Qt's bridge is on as soon as the accessibility bus is there, as with a screen reader.
    static void initMain() { qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        // Qt's bridge comes on once the session's accessibility bus is up.
        m_bus.emplace();
        QVERIFY2(m_bus->connectionError().isEmpty(), qPrintable(m_bus->connectionError()));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), TimeLimits::scaledMs(20000));
    }

    void cleanupTestCase() { m_bus.reset(); }

    // An announcement is said as a notification that shows, while the focus stays where it
    // is; no control gets a new accessible object for it, nor does the notification itself
    // from one announcement to the next.
    void announceKeepsTheObjects()
    {
        TwoButtons shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QTRY_COMPARE(QApplication::focusWidget(), shown.second);
        const QAccessible::Id focused =
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(shown.second));

        QList<QAccessible::Id> notices;
        for (int step = 1; step <= 10; ++step) {
            RecordedEvents recorded;
            const QString text = u"Question No. %1 of 54"_s.arg(step);
            Accessibility::announce(shown.second, text);
            const auto shows = std::find_if(recorded.events().begin(), recorded.events().end(),
                                            [](const RecordedEvents::Event &event) {
                                                return event.type == QAccessible::ObjectShow;
                                            });
            QVERIFY2(shows != recorded.events().end(), "nothing showed");
            QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(shows->object);
            QCOMPARE(notice->role(), QAccessible::Notification);
            QCOMPARE(notice->text(QAccessible::Name), text);
            QCOMPARE(QAccessible::queryAccessibleInterface(shows->object)->parent()->object(),
                     &shown.window);
            // No focus moves, and the notification is out of sight again.
            for (const RecordedEvents::Event &event : recorded.events())
                QVERIFY(event.type != QAccessible::Focus);
            QVERIFY(static_cast<QWidget *>(shows->object)->isHidden());
            notices.append(QAccessible::uniqueId(notice));
        }
        QCOMPARE(QApplication::focusWidget(), shown.second);
        // Ids are not given twice, so a new object would show as a new id.
        QCOMPARE(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(shown.second)),
                 focused);
        QCOMPARE(notices, QList<QAccessible::Id>(10, notices.constFirst()));
    }

    void readAsNotification_data()
    {
        QTest::addColumn<bool>("askedBefore"); // something asked for the box's object first
        QTest::newRow("marked as it is built") << false;
        QTest::newRow("asked for before it was marked") << true;
    }

    // A box marked right after it is built reads as a notification; one whose object was
    // made before keeps that object, and says why it is not read as one.
    void readAsNotification()
    {
        QFETCH(bool, askedBefore);
        QWidget window;
        auto *box = new QFrame(&window);
        box->setObjectName(u"fraBox"_s);
        const QAccessible::Id made =
            askedBefore ? QAccessible::uniqueId(QAccessible::queryAccessibleInterface(box)) : 0;
        if (askedBefore)
            QTest::ignoreMessage(QtWarningMsg,
                                 "Accessibility::readAsNotification: fraBox had its accessible "
                                 "interface already; mark it right after it is built");
        Accessibility::readAsNotification(box);

        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
        QVERIFY(read && read->isValid());
        if (askedBefore)
            QCOMPARE(QAccessible::uniqueId(read), made);
        else
            QCOMPARE(read->role(), QAccessible::Notification);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
