// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// What a client of the accessibility bus that holds on to the program's objects sees: an
// automation tool, a voice control or an accessibility inspector keeps a reference (a bus
// name and an object path) to a control it found, and asks it again after the user acted.
// The real program runs on the private X display with its accessibility bridge on; CTest
// starts this test inside a D-Bus session of its own, and keys go through the X server.
#include "atspiclient.h"
#include "realprogram.h"
#include "timelimits.h"
#include "xdotool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Asks until the answer is there; nothing when the time is up.
template <typename T>
std::optional<T> waitFor(const std::function<std::optional<T>()> &ask, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (std::optional<T> answer = ask())
            return answer;
        if (clock.elapsed() > timeoutMs)
            return std::nullopt;
        QTest::qWait(50);
    }
}

} // namespace

class AccessibleObjectsTest : public QObject
{
    Q_OBJECT

private:
    std::optional<AtSpiClient> m_client;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the private X display");
        QVERIFY2(!QStandardPaths::findExecutable(u"xdotool"_s).isEmpty(),
                 "xdotool (Debian package xdotool) sends the real keys");
        m_client.emplace();
        QVERIFY2(m_client->connectionError().isEmpty(), qPrintable(m_client->connectionError()));
        // The program's bridge is on, as with a screen reader running.
        qputenv("QT_ACCESSIBILITY", "1");
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

    void cleanupTestCase() { m_client.reset(); }

    // A reference to the wizard's Next button, held from the first question through ten
    // presses of Next and one of Back, still answers, and is the one a new search finds.
    void nextStaysTheSameObject()
    {
        AtSpiClient &client = *m_client;
        RealProgram program({}, u"xcb"_s);
        const int timeout = TimeLimits::scaledMs(20000);
        const auto findButton = [&](const QString &name) {
            return waitFor<AtSpiClient::Reference>(
                [&] { return client.find(u"push button"_s, name); }, timeout);
        };
        QVERIFY2(findButton(u"Test Yourself Now"_s), "the welcome window never showed its button");
        QVERIFY(xdotool({u"key"_s, u"--clearmodifiers"_s, u"space"_s}));
        const std::optional<AtSpiClient::Reference> next = findButton(u"Next"_s);
        QVERIFY2(next, "the wizard's Next button never appeared on the accessibility bus");

        // Waits until the held button says the question shown is the numbered one.
        const auto showsQuestion = [&](int number) -> QString {
            const QString counter = u"Question No. %1 of 54"_s.arg(number);
            QString said;
            const std::optional<bool> shown = waitFor<bool>(
                [&]() -> std::optional<bool> {
                    const std::optional<QString> description = client.description(*next);
                    if (!description) {
                        said = u"the held reference no longer answers: "_s + client.lastError();
                        return false;
                    }
                    said = *description;
                    return description->contains(counter) ? std::optional<bool>(true)
                                                          : std::nullopt;
                },
                timeout);
            if (shown == std::optional<bool>(true))
                return {};
            return u"waiting for \"%1\": %2"_s.arg(counter, said);
        };

        QString failure = showsQuestion(1);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The keys go to the wizard once it has the focus, on Next.
        QVERIFY2(waitFor<bool>(
                     [&]() -> std::optional<bool> {
                         return client.focused(*next) == std::optional<bool>(true)
                                    ? std::optional<bool>(true)
                                    : std::nullopt;
                     },
                     timeout),
                 "Next never had the focus");
        for (int number = 2; number <= 11; ++number) {
            QVERIFY(xdotool({u"key"_s, u"--clearmodifiers"_s, u"Return"_s}));
            failure = showsQuestion(number);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        QVERIFY(xdotool({u"key"_s, u"--clearmodifiers"_s, u"alt+b"_s}));
        failure = showsQuestion(10);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QCOMPARE(client.name(*next), std::optional<QString>(u"Next"_s));
        QCOMPARE(client.roleName(*next), std::optional<QString>(u"push button"_s));
        const std::optional<AtSpiClient::Reference> foundAgain =
            client.find(u"push button"_s, u"Next"_s);
        QVERIFY(foundAgain);
        QCOMPARE(toString(*foundAgain), toString(*next));
        program.killHard();
    }
};

QTEST_GUILESS_MAIN(AccessibleObjectsTest)

#include "tst_accessibleobjects.moc"
