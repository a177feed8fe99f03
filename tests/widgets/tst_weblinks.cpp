// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/weblinks.h"

#include <QTest>

#include <ctime>

#include <initializer_list>
#include <utility>

Q_DECLARE_METATYPE(WebLink)

namespace {

// The links of pieces of the text, given as (piece, address it opens), each standing where
// the piece first occurs.
QList<WebLink> linksIn(const QString &text,
                       std::initializer_list<std::pair<QStringView, QStringView>> pieces)
{
    QList<WebLink> links;
    for (const auto &[piece, url] : pieces)
        links.append({int(text.indexOf(piece)), int(piece.size()), QUrl(url.toString())});
    return links;
}

// "start+length url" for each link, so that a failure shows what was found.
QStringList described(const QList<WebLink> &links)
{
    QStringList lines;
    for (const WebLink &link : links)
        lines.append(
            QStringLiteral("%1+%2 %3").arg(link.start).arg(link.length).arg(link.url.toString()));
    return lines;
}

} // namespace

class TestWebLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linksFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<WebLink>>("links");

        const QString address = QStringLiteral("http://a.example/x");
        const struct
        {
            const char *name;
            QChar character;
        } ends[] = {
            {"ends at a blank", u' '},
            {"ends at a tab", u'\t'},
            {"ends at a no-break space", QChar(0x00a0)},
            {"ends at an ideographic space", QChar(0x3000)},
            {"ends at a thin space", QChar(0x2009)},
            {"ends at a line separator", QChar::LineSeparator},
            {"ends at a next-line character", QChar(0x0085)},
        };
        for (const auto &end : ends) {
            const QString text =
                QStringLiteral("see ") + address + end.character + QStringLiteral("now");
            QTest::newRow(end.name)
                << text << QList<WebLink>{{4, int(address.size()), QUrl(address)}};
        }

        QString text = QStringLiteral("http://a.example and https://b.example/c; done");
        QTest::newRow("two addresses")
            << text
            << linksIn(text, {{u"http://a.example", u"http://a.example"},
                              {u"https://b.example/c", u"https://b.example/c"}});
        text = QStringLiteral("HTTPS://Shop.Example/A and WWW.B.Example");
        QTest::newRow("letter case of scheme and www")
            << text
            << linksIn(text, {{u"HTTPS://Shop.Example/A", u"https://shop.example/A"},
                              {u"WWW.B.Example", u"http://www.b.example"}});
        text = QStringLiteral("(see www.a.example/b).");
        QTest::newRow("sentence punctuation left out")
            << text << linksIn(text, {{u"www.a.example/b", u"http://www.a.example/b"}});
        text = QStringLiteral("[[http://a.example/x]]");
        QTest::newRow("closing brackets without a partner left out")
            << text << linksIn(text, {{address, address}});
        text = QStringLiteral("{http://a.example/(x)}");
        QTest::newRow("each kind of bracket paired on its own")
            << text << linksIn(text, {{u"http://a.example/(x)", u"http://a.example/(x)"}});

        // Too long: the closing brackets right after an address count towards its length.
        const QString shortAddress = QStringLiteral("http://a.example/");
        const QString atLimit = shortAddress + QString(MaxLinkLength - shortAddress.size(), u')');
        QTest::newRow("closing brackets up to the length limit")
            << atLimit + QStringLiteral(" end")
            << QList<WebLink>{{0, int(shortAddress.size()), QUrl(shortAddress)}};
        QTest::newRow("closing brackets beyond the length limit")
            << atLimit + QStringLiteral(") end") << QList<WebLink>();
        const QString longest = shortAddress + QString(MaxLinkLength - shortAddress.size(), u'x');
        QTest::newRow("address of the longest length")
            << QStringLiteral("Long: ") + longest
            << QList<WebLink>{{6, MaxLinkLength, QUrl(longest)}};
        QTest::newRow("address one character too long")
            << QStringLiteral("Long: ") + longest + u'x' << QList<WebLink>();

        // Addresses that are not web addresses, or not at the start of a word.
        const struct
        {
            const char *name;
            const char16_t *text;
        } nonLinks[] = {
            {"file url", u"file:///etc/passwd"},
            {"file url with a host", u"file://server.example/share/x"},
            {"file url naming www", u"file:///www.example/x"},
            {"javascript", u"javascript:alert(document.cookie)"},
            {"local path", u"/usr/bin/xterm"},
            {"windows path", u"C:\\Windows\\notepad.exe"},
            {"ftp", u"ftp://files.example/setup.exe"},
            {"mail address", u"mailto:me@www.example.com"},
            {"www inside a host name", u"see foo.www.example.com"},
            {"scheme without host", u"http:///etc/passwd"},
            {"no address", u"The Perfectionist"},
        };
        for (const auto &nonLink : nonLinks)
            QTest::newRow(nonLink.name) << QString::fromUtf16(nonLink.text) << QList<WebLink>();
    }
    void linksFound()
    {
        QFETCH(QString, text);
        QFETCH(QList<WebLink>, links);
        QCOMPARE(described(findWebLinks(text)), described(links));
    }

    // Finding links takes time in proportion to the paragraph, also when addresses are
    // followed by long runs of closing brackets that each need a partner.
    void findingTakesLinearTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("links");
        QTest::newRow("one run beyond the length limit")
            << QStringLiteral("see http://a.example/") + QString(200000, u')') << 0;
        const QString nearLimit = QStringLiteral("http://a.example/") + QString(1000, u')');
        QTest::newRow("many runs within the length limit")
            << QStringList(3000, nearLimit).join(u' ') << 3000;
    }
    void findingTakesLinearTime()
    {
        QFETCH(QString, text);
        QFETCH(int, links);
        // Processor time, which other work on a busy machine does not inflate: a few
        // milliseconds here, seconds when finding grows with the square of a run.
        const std::clock_t start = std::clock();
        const QList<WebLink> found = findWebLinks(text);
        const double elapsed = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QCOMPARE(found.size(), links);
    }
};

QTEST_APPLESS_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
