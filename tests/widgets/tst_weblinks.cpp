// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "addressends.h"
#include "timelimits.h"
#include "widgets/weblinks.h"

#include <QTest>

#include <ctime>

#include <initializer_list>
#include <utility>

// Lets WebLink be used as a QTest column type and be fetched with QFETCH as part of a QList.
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
    // Lists are compared as strings so that QCOMPARE prints both sides readably when they differ.
    QStringList lines;
    for (const WebLink &link : links)
        lines.append(
            QStringLiteral("%1+%2 %3").arg(link.start).arg(link.length).arg(link.url.toString()));
    return lines;
}

} // namespace

// Checks findWebLinks: where each address in a text starts and ends, what address it opens, which
// texts give no link, and that finding stays fast on long runs.
class TestWebLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linksFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<WebLink>>("links");

        // 18 characters; in each row below it starts at 4, right after "see ".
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
        // Every kind of space in the table, including no-break, ideographic, thin, line separator
        // and next-line, must end the address just before it.
        for (const auto &end : ends) {
            const QString text =
                QStringLiteral("see ") + address + end.character + QStringLiteral("now");
            QTest::newRow(end.name)
                << text << QList<WebLink>{{4, int(address.size()), QUrl(address)}};
        }

        // Sentence marks of ASCII after an address are the sentence's; "/" stays.
        for (const QChar mark : QStringView(u".,;:!?'\"")) {
            // The mark comes before " now", so only the mark decides the end; each of the eight
            // ASCII marks gets its own row.
            const QString text = QStringLiteral("see ") + address + mark + QStringLiteral(" now");
            QTest::newRow(qPrintable(QStringLiteral("ends before a trailing ") + mark))
                << text << QList<WebLink>{{4, int(address.size()), QUrl(address)}};
        }

        // Two links in one text; the ";" after the second address is left out of it.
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
        // The ")" closes the bracket opened before the address, not one inside it, so it is left
        // out along with the final ".".
        text = QStringLiteral("(see www.a.example/b).");
        QTest::newRow("sentence punctuation left out")
            << text << linksIn(text, {{u"www.a.example/b", u"http://www.a.example/b"}});
        // The link starts at 2, after the "[[", and neither "]" belongs to it because no "[" opens
        // inside the address.
        text = QStringLiteral("[[http://a.example/x]]");
        QTest::newRow("closing brackets without a partner left out")
            << text << linksIn(text, {{address, address}});
        // The "(x)" inside the address is a pair and is kept; the "}" has no partner in the
        // address and is left out, even with "(" and ")" balanced inside.
        text = QStringLiteral("{http://a.example/(x)}");
        QTest::newRow("each kind of bracket paired on its own")
            << text << linksIn(text, {{u"http://a.example/(x)", u"http://a.example/(x)"}});

        // Where a reader of another script sees the address end: (text, the address seen
        // in it, the address opened).
        const struct
        {
            // Each row gives the text, the piece seen as the address and the address opened, as
            // UTF-16 literals.
            const char *name;
            const char16_t *text;
            const char16_t *piece;
            const char16_t *url;
        } readersEnds[] = {
            {"English quotation marks", u"\u201chttp://example.com/u\u201d",
             u"http://example.com/u", u"http://example.com/u"},
            {"German quotation marks", u"\u201ehttp://a.example/x\u201c.", u"http://a.example/x",
             u"http://a.example/x"},
            {"guillemets", u"\u00abwww.a.example/x\u00bb", u"www.a.example/x",
             u"http://www.a.example/x"},
            {"single quotation mark as apostrophe", u"http://a.example/x\u2019s page",
             u"http://a.example/x", u"http://a.example/x"},
            {"ideographic full stop after Chinese",
             u"\u8bf7\u8bbf\u95eehttp://example.com\u3002\u8c22\u8c22", u"http://example.com",
             u"http://example.com"},
            {"full-width comma after Chinese", u"\u7f51\u5740http://example.com\uff0c\u7136\u540e",
             u"http://example.com", u"http://example.com"},
            {"full-width brackets", u"\uff08http://a.example/x\uff09", u"http://a.example/x",
             u"http://a.example/x"},
            {"corner brackets after Japanese",
             u"\u8a73\u3057\u304f\u306f\u300chttp://a.example/x\u300d\u3078", u"http://a.example/x",
             u"http://a.example/x"},
            {"full-width exclamation mark", u"\u3053\u3061\u3089http://a.example/x\uff01",
             u"http://a.example/x", u"http://a.example/x"},
            {"full-width colon and semicolon", u"http://a.example/x\uff1a\uff1b",
             u"http://a.example/x", u"http://a.example/x"},
            {"halfwidth ideographic full stop", u"http://a.example/x\uff61", u"http://a.example/x",
             u"http://a.example/x"},
            {"ellipsis", u"see http://a.example/x\u2026", u"http://a.example/x",
             u"http://a.example/x"},
            {"Thai before the address", u"\u0e14\u0e39http://a.example/x", u"http://a.example/x",
             u"http://a.example/x"},
            // Middle dots are letters' company in names, not punctuation that ends.
            {"katakana middle dot in a path",
             u"https://ja.example/wiki/\u30c0\u30fb\u30f4\u30a3\u30f3\u30c1",
             u"https://ja.example/wiki/\u30c0\u30fb\u30f4\u30a3\u30f3\u30c1",
             u"https://ja.example/wiki/\u30c0\u30fb\u30f4\u30a3\u30f3\u30c1"},
            {"ASCII brackets still paired", u"(\u300chttp://a.example/Foo_(bar)\u300d)",
             u"http://a.example/Foo_(bar)", u"http://a.example/Foo_(bar)"},
            {"a slash at the end stays", u"see http://a.example/dir/.", u"http://a.example/dir/",
             u"http://a.example/dir/"},

        };
        // Each row yields a single link, placed by linksIn at the first occurrence of its piece.
        for (const auto &row : readersEnds) {
            const QString rowText = QString::fromUtf16(row.text);
            QTest::newRow(row.name)
                << rowText << linksIn(rowText, {{QStringView(row.piece), QStringView(row.url)}});
        }
        // AddressEnds is a table shared with other tests, of the same form as readersEnds: name,
        // text, address seen, address opened.
        for (const AddressEnd &row : AddressEnds) {
            const QString rowText = QString::fromUtf16(row.text);
            QTest::newRow(row.name)
                << rowText
                << linksIn(rowText, {{QStringView(row.address), QStringView(row.opens)}});
        }
        // The ideographic comma separates two addresses, and the ideographic full stop at the end
        // is left out of the second.
        text = QStringLiteral("http://a.example\u3001http://b.example/c\u3002");
        QTest::newRow("ideographic comma between addresses")
            << text
            << linksIn(text, {{u"http://a.example", u"http://a.example"},
                              {u"http://b.example/c", u"http://b.example/c"}});

        // Too long: the closing brackets right after an address count towards its length.
        const QString shortAddress = QStringLiteral("http://a.example/");
        // 17 characters of address plus MaxLinkLength - 17 closing brackets makes a run of exactly
        // MaxLinkLength, brackets counted.
        const QString atLimit = shortAddress + QString(MaxLinkLength - shortAddress.size(), u')');
        // At the limit the brackets still count only towards the length: the link found is the
        // 17-character address alone.
        QTest::newRow("closing brackets up to the length limit")
            << atLimit + QStringLiteral(" end")
            << QList<WebLink>{{0, int(shortAddress.size()), QUrl(shortAddress)}};
        // One more bracket makes the run MaxLinkLength + 1 long, and then no link is found at all,
        // not even a shortened one.
        QTest::newRow("closing brackets beyond the length limit")
            << atLimit + QStringLiteral(") end") << QList<WebLink>();
        // An address of exactly MaxLinkLength characters, starting at 6 after "Long: ", is found
        // whole; one more "x" gives no link.
        const QString longest = shortAddress + QString(MaxLinkLength - shortAddress.size(), u'x');
        QTest::newRow("address of the longest length")
            << QStringLiteral("Long: ") + longest
            << QList<WebLink>{{6, MaxLinkLength, QUrl(longest)}};
        QTest::newRow("address one character too long")
            << QStringLiteral("Long: ") + longest + u'x' << QList<WebLink>();

        // Addresses that are not web addresses, or not at the start of a word.
        const struct
        {
            // Each of these rows expects an empty list: schemes other than web ones, local paths,
            // "www" inside a host name, an address glued to a letter or digit of any script or to
            // a combining accent, and a scheme with an empty host.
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
            {"after an ASCII letter", u"xhttp://a.example/x"},
            {"after an accented letter", u"\u00e9http://a.example/x"},
            {"after a combining accent", u"e\u0301http://a.example/x"},
            {"after a Cyrillic letter", u"\u044fwww.a.example"},
            {"after a Greek letter", u"\u03b1http://a.example/x"},
            {"after a digit of another script", u"\u0663http://a.example/x"},
            {"scheme without host", u"http:///etc/passwd"},
            {"no address", u"The Perfectionist"},
        };
        // An empty QList<WebLink> is the expected result for every such row.
        for (const auto &nonLink : nonLinks)
            QTest::newRow(nonLink.name) << QString::fromUtf16(nonLink.text) << QList<WebLink>();
    }
    void linksFound()
    {
        QFETCH(QString, text);
        QFETCH(QList<WebLink>, links);
        // Both sides go through described(), so a failure prints start, length and address of
        // every link on each side.
        QCOMPARE(described(findWebLinks(text)), described(links));
    }

    // Finding links takes time in proportion to the paragraph, also when addresses are
    // followed by long runs of closing brackets that each need a partner.
    void findingTakesLinearTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("links");
        // One address followed by 200000 closing brackets, far beyond the length limit: no link,
        // and the run must not be rescanned for each bracket.
        QTest::newRow("one run beyond the length limit")
            << QStringLiteral("see http://a.example/") + QString(200000, u')') << 0;
        // 17 characters plus 1000 brackets; all 3000 copies are expected as links, so each run
        // stays within the length limit.
        const QString nearLimit = QStringLiteral("http://a.example/") + QString(1000, u')');
        // 3000 such runs joined by single spaces, so a scan that restarts at every bracket would
        // take about 3000 × 1000 steps.
        QTest::newRow("many runs within the length limit")
            << QStringList(3000, nearLimit).join(u' ') << 3000;
        // 3000 addresses, each one behind Chinese text and before three ideographic marks, all of
        // which must end it.
        QTest::newRow("addresses between ideographic punctuation")
            << QStringList(3000, QStringLiteral("\u8bf7http://a.example/x"))
                   .join(QStringLiteral("\u3002\u300d\uff0c"))
            << 3000;
        // No space anywhere: each copy's host runs straight into Chinese characters, yet every one
        // of the 3000 copies must still give a link.
        QTest::newRow("host names running into Chinese")
            << QStringList(3000, QStringLiteral("http://a.example\u4e86\u89e3")).join(QString())
            << 3000;
        // 50000 labels of "a" joined by dots make a 99999-character host name, beyond the length
        // limit, so no link is found.
        QTest::newRow("one host name of a run of labels")
            << QStringLiteral("see http://") + QStringList(50000, QStringLiteral("a")).join(u'.')
            << 0;
    }
    void findingTakesLinearTime()
    {
        QFETCH(QString, text);
        QFETCH(int, links);
        // Processor time, which other work on a busy machine does not inflate: a few
        // milliseconds here, seconds when finding grows with the square of a run.
        const std::clock_t start = std::clock();
        // Only the call under test lies between the two clock readings.
        const QList<WebLink> found = findWebLinks(text);
        // Clock ticks turned into milliseconds: ticks × 1000 / CLOCKS_PER_SEC.
        const double elapsed = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
        // The limit of 1000 ms goes through TimeLimits::scaledMs before use, and the failure
        // message shows the time measured.
        QVERIFY2(elapsed < TimeLimits::scaledMs(1000),
                 qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QCOMPARE(found.size(), links);
    }
};

// QTEST_APPLESS_MAIN runs without a QApplication, because findWebLinks works on plain text and no
// widgets are built here.
QTEST_APPLESS_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
