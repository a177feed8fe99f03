#include "widgets/linkhook.h"
#include "widgets/richtextbox.h"

#include "urlcatcher.h"
#include "windowcheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// A window holding one rich-text box, like the result window or the document window.
struct BoxWindow
{
    explicit BoxWindow(const QString &text, bool readOnly = true)
    {
        window.setObjectName(QStringLiteral("boxWindow"));
        window.resize(600, 400);
        box = new RichTextBox(&window);
        box->setObjectName(QStringLiteral("RTB"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        box->insertText(text);
        box->setReadOnly(readOnly);
        window.show();
        ok = QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    RichTextBox *box = nullptr;
    bool ok = false;
};

// The viewport point in the middle of the character at the position, scrolled into view.
QPoint pointOfCharacter(RichTextBox *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position + 1);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    const QRect after = box->cursorRect(cursor);
    cursor.setPosition(position);
    const QRect before = box->cursorRect(cursor);
    // A character at the end of a wrapped line has its right edge on the next line.
    const int right = after.top() == before.top() ? after.left() : before.left() + 4;
    return {(before.left() + right) / 2, before.center().y()};
}

QPoint pointOfText(RichTextBox *box, const QString &text)
{
    const int at = box->toPlainText().indexOf(text);
    Q_ASSERT(at >= 0);
    return pointOfCharacter(box, at + int(text.size()) / 2);
}

// The boundary point just left of the character at the position.
QPoint pointBefore(RichTextBox *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QRect rect = box->cursorRect(cursor);
    return {rect.left(), rect.center().y()};
}

void pressAt(RichTextBox *box, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(box->viewport(), button, Qt::NoModifier, point);
    QTest::mouseRelease(box->viewport(), button, Qt::NoModifier, point);
}

bool isLinkStyle(const QTextCharFormat &format)
{
    return format.fontUnderline() && format.foreground().color() == QColor(0, 0, 255);
}

// Whether the character at the position is shown in link style (blue, underlined).
bool shownAsLink(RichTextBox *box, int position)
{
    const QTextBlock block = box->document()->findBlock(position);
    const int offset = position - block.position();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return isLinkStyle(range.format);
    }
    return false;
}

// The pieces of text shown in link style, in the order of the text.
QStringList linkPieces(RichTextBox *box)
{
    QStringList pieces;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (isLinkStyle(range.format))
                pieces.append(block.text().mid(range.start, range.length));
        }
    }
    return pieces;
}

int linkHooksOn(RichTextBox *box)
{
    return int(box->findChildren<QObject *>(QStringLiteral("rdzLinkHook")).size());
}

} // namespace

class TestLinkHook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        const QStringList left = visibleTopLevelWindows();
        disposeTopLevelWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
    }

    void clickOnAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target"); // the text clicked in its middle
        QTest::addColumn<QString>("opened"); // empty: nothing may open

        QTest::newRow("http") << QStringLiteral("Visit http://www.orvane.example/a?b=1 now")
                              << QStringLiteral("orvane")
                              << QStringLiteral("http://www.orvane.example/a?b=1");
        QTest::newRow("https") << QStringLiteral("Secure: https://shop.example/buy#top.")
                               << QStringLiteral("shop")
                               << QStringLiteral("https://shop.example/buy#top");
        QTest::newRow("www opens over http")
            << QStringLiteral("See www.orvane.example.") << QStringLiteral("orvane")
            << QStringLiteral("http://www.orvane.example");
        QTest::newRow("brackets kept when paired")
            << QStringLiteral("(wiki https://w.example/Type_(test))") << QStringLiteral("Type")
            << QStringLiteral("https://w.example/Type_(test)");
        QTest::newRow("second line")
            << QStringLiteral("first line\r\nthen http://b.example/x")
            << QStringLiteral("b.example") << QStringLiteral("http://b.example/x");
        QTest::newRow("text beside an address")
            << QStringLiteral("Visit http://a.example now") << QStringLiteral("now") << QString();
        QTest::newRow("file url") << QStringLiteral("file:///etc/passwd")
                                  << QStringLiteral("passwd") << QString();
        QTest::newRow("file url with a host") << QStringLiteral("file://server.example/share/x")
                                              << QStringLiteral("share") << QString();
        QTest::newRow("file url naming www")
            << QStringLiteral("file:///www.example/x") << QStringLiteral("example") << QString();
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(document.cookie)")
                                    << QStringLiteral("alert") << QString();
        QTest::newRow("local path")
            << QStringLiteral("/usr/bin/xterm") << QStringLiteral("bin") << QString();
        QTest::newRow("windows path")
            << QStringLiteral("C:\\Windows\\notepad.exe") << QStringLiteral("notepad") << QString();
        QTest::newRow("ftp") << QStringLiteral("ftp://files.example/setup.exe")
                             << QStringLiteral("files") << QString();
        QTest::newRow("mail address") << QStringLiteral("mailto:me@www.example.com")
                                      << QStringLiteral("example") << QString();
        QTest::newRow("scheme without host")
            << QStringLiteral("http:///etc/passwd") << QStringLiteral("passwd") << QString();
        QTest::newRow("no address")
            << QStringLiteral("The Perfectionist") << QStringLiteral("Perfect") << QString();
    }
    void clickOnAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        UrlCatcher catcher;
        BoxWindow hooked(text);
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);

        const int at = int(text.indexOf(target)) + int(target.size()) / 2;
        QCOMPARE(shownAsLink(hooked.box, at), !opened.isEmpty());
        QTest::mousePress(hooked.box->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pointOfText(hooked.box, target));
        const QStringList expected = opened.isEmpty() ? QStringList() : QStringList{opened};
        QStringList seen;
        for (const QUrl &url : catcher.urls)
            seen.append(url.toString());
        QCOMPARE(seen, expected);
        QTest::mouseRelease(hooked.box->viewport(), Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), expected.size());
        stopLinkHook(hooked.box);
    }

    // Where addresses are found in a text, and what each opens when clicked in its middle.
    void addressesFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");  // the pieces shown as links
        QTest::addColumn<QStringList>("opened"); // what a click on each piece opens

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
            QTest::newRow(end.name)
                << QStringLiteral("see ") + address + end.character + QStringLiteral("now")
                << QStringList{address} << QStringList{address};
        }
        QTest::newRow("two addresses")
            << QStringLiteral("http://a.example and https://b.example/c; done")
            << QStringList{QStringLiteral("http://a.example"),
                           QStringLiteral("https://b.example/c")}
            << QStringList{QStringLiteral("http://a.example"),
                           QStringLiteral("https://b.example/c")};
        QTest::newRow("sentence punctuation left out")
            << QStringLiteral("(see www.a.example/b).")
            << QStringList{QStringLiteral("www.a.example/b")}
            << QStringList{QStringLiteral("http://www.a.example/b")};
        QTest::newRow("closing brackets without a partner left out")
            << QStringLiteral("[[http://a.example/x]]") << QStringList{address}
            << QStringList{address};
        QTest::newRow("each kind of bracket paired on its own")
            << QStringLiteral("{http://a.example/(x)}")
            << QStringList{QStringLiteral("http://a.example/(x)")}
            << QStringList{QStringLiteral("http://a.example/(x)")};
        const QString shortAddress = QStringLiteral("http://a.example/");
        const QString atLimit = shortAddress + QString(MaxLinkLength - shortAddress.size(), u')');
        QTest::newRow("closing brackets up to the length limit")
            << atLimit + QStringLiteral(" end") << QStringList{shortAddress}
            << QStringList{shortAddress};
        QTest::newRow("closing brackets beyond the length limit")
            << atLimit + QStringLiteral(") end") << QStringList() << QStringList();
    }
    void addressesFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        QFETCH(QStringList, opened);
        UrlCatcher catcher;
        BoxWindow hooked(text);
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);

        QCOMPARE(linkPieces(hooked.box), links);
        for (const QString &link : links)
            pressAt(hooked.box, pointOfText(hooked.box, link));
        QStringList seen;
        for (const QUrl &url : catcher.urls)
            seen.append(url.toString());
        QCOMPARE(seen, opened);
        stopLinkHook(hooked.box);
    }

    // Finding links takes time in proportion to the paragraph, also when an address is
    // followed by a long run of closing brackets that each need a partner.
    void findingLinksTakesLinearTime()
    {
        UrlCatcher catcher;
        BoxWindow hooked{QString()};
        QVERIFY(hooked.ok);
        hooked.box->setLineWrapMode(QTextEdit::NoWrap);
        hooked.box->insertText(QStringLiteral("see http://a.example/") + QString(200000, u')'));
        const QPoint onAddress = pointOfText(hooked.box, QStringLiteral("a.example"));

        QElapsedTimer timer;
        timer.start();
        startLinkHook(hooked.box, &hooked.window);
        QTest::mouseMove(hooked.box->viewport(), onAddress);
        pressAt(hooked.box, onAddress);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < 300, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QCOMPARE(linkPieces(hooked.box), QStringList());
        QVERIFY(catcher.urls.isEmpty());
        stopLinkHook(hooked.box);
    }

    void clickNextToAnAddressOpensNothing()
    {
        UrlCatcher catcher;
        BoxWindow hooked(
            QStringLiteral("Go to http://a.example/x\r\nsee http://b.example/y, then"));
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);
        const QString text = hooked.box->toPlainText();
        const int firstStart = int(text.indexOf(QStringLiteral("http")));
        const int secondEnd = int(text.indexOf(u','));
        const QPoint onFirst = pointOfText(hooked.box, QStringLiteral("a.ex"));

        // Right of the line's end, the right edge of the blank before an address, and the
        // left edge of the comma after one.
        pressAt(hooked.box, {hooked.box->viewport()->width() - 10, onFirst.y()});
        pressAt(hooked.box, pointBefore(hooked.box, firstStart) - QPoint(1, 0));
        pressAt(hooked.box, pointBefore(hooked.box, secondEnd) + QPoint(1, 0));
        QVERIFY2(catcher.urls.isEmpty(), qPrintable(catcher.urls.value(0).toString()));

        pressAt(hooked.box, onFirst);
        pressAt(hooked.box, pointBefore(hooked.box, secondEnd) - QPoint(1, 0));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("http://a.example/x")),
                                            QUrl(QStringLiteral("http://b.example/y"))}));
        stopLinkHook(hooked.box);
    }

    void twoBoxesAtOnce()
    {
        UrlCatcher catcher;
        auto result = std::make_unique<BoxWindow>(QStringLiteral("Report: www.result.example"));
        BoxWindow document(QStringLiteral("Document: https://document.example/page"), false);
        QVERIFY(result->ok && document.ok);
        startLinkHook(result->box, &result->window);
        startLinkHook(document.box, &document.window);

        pressAt(result->box, pointOfText(result->box, QStringLiteral("result")));
        pressAt(document.box, pointOfText(document.box, QStringLiteral("document.ex")));
        QCOMPARE(catcher.urls,
                 QList<QUrl>({QUrl(QStringLiteral("http://www.result.example")),
                              QUrl(QStringLiteral("https://document.example/page"))}));

        // Unhooking one box leaves the other one working.
        catcher.urls.clear();
        stopLinkHook(result->box);
        pressAt(result->box, pointOfText(result->box, QStringLiteral("result")));
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(!shownAsLink(result->box, 12));
        pressAt(document.box, pointOfText(document.box, QStringLiteral("document.ex")));
        QCOMPARE(catcher.urls.size(), 1);

        // A hooked box may go away with its window without being unhooked first.
        catcher.urls.clear();
        startLinkHook(result->box, &result->window);
        result.reset();
        pressAt(document.box, pointOfText(document.box, QStringLiteral("document.ex")));
        QCOMPARE(catcher.urls.size(), 1);
        stopLinkHook(document.box);
    }

    void hookingTwiceKeepsOneHook()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("www.once.example"));
        QVERIFY(hooked.ok);
        stopLinkHook(hooked.box);
        stopLinkHook(nullptr);
        startLinkHook(hooked.box, &hooked.window);
        startLinkHook(hooked.box, &hooked.window);
        QCOMPARE(linkHooksOn(hooked.box), 1);
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("once")));
        QCOMPARE(catcher.urls.size(), 1);
        stopLinkHook(hooked.box);
        QCOMPARE(linkHooksOn(hooked.box), 0);
        stopLinkHook(hooked.box);
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("once")));
        QCOMPARE(catcher.urls.size(), 1);
    }

    void onlyTheLeftButtonDownOpens()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("plain words then http://move.example/over"));
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);
        QWidget *viewport = hooked.box->viewport();
        const QPoint onLink = pointOfText(hooked.box, QStringLiteral("move.ex"));
        const QPoint onWords = pointOfText(hooked.box, QStringLiteral("words"));

        // Button down on plain text, dragged over the link and released there.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, onWords);
        QTest::mouseMove(viewport, onLink);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onLink);
        // Other buttons on the link.
        pressAt(hooked.box, onLink, Qt::RightButton);
        pressAt(hooked.box, onLink, Qt::MiddleButton);
        QVERIFY2(catcher.urls.isEmpty(), qPrintable(catcher.urls.value(0).toString()));
        stopLinkHook(hooked.box);
    }

    void handCursorOverLinks()
    {
        BoxWindow hooked(QStringLiteral("plain words then http://hover.example"));
        QVERIFY(hooked.ok);
        QWidget *viewport = hooked.box->viewport();
        const Qt::CursorShape usual = viewport->cursor().shape();
        startLinkHook(hooked.box, &hooked.window);
        const QPoint onLink = pointOfText(hooked.box, QStringLiteral("hover"));
        const QPoint onWords = pointOfText(hooked.box, QStringLiteral("words"));

        QMouseEvent overLink(QEvent::MouseMove, onLink, viewport->mapToGlobal(onLink), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &overLink);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QMouseEvent overWords(QEvent::MouseMove, onWords, viewport->mapToGlobal(onWords),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &overWords);
        QCOMPARE(viewport->cursor().shape(), usual);

        QApplication::sendEvent(viewport, &overLink);
        stopLinkHook(hooked.box);
        QCOMPARE(viewport->cursor().shape(), usual);
    }

    void longLinks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("opens");
        QTest::newRow("1024 characters") << 1024 << true;
        QTest::newRow("1025 characters") << 1025 << false;
        QTest::newRow("5000 characters") << 5000 << false;
    }
    void longLinks()
    {
        QFETCH(int, length);
        QFETCH(bool, opens);
        const QString prefix = QStringLiteral("http://long.example/");
        const QString link = prefix + QString(length - prefix.size(), u'x');
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("Long: ") + link + QStringLiteral(" end"));
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);

        // Links that are too long are ignored whole: no link style and nothing opens,
        // not even a cut-down address.
        for (int offset : {8, length - 8}) {
            const int at = 6 + offset;
            QCOMPARE(shownAsLink(hooked.box, at), opens);
            pressAt(hooked.box, pointOfCharacter(hooked.box, at));
        }
        const QList<QUrl> expected = opens ? QList<QUrl>{QUrl(link), QUrl(link)} : QList<QUrl>();
        QCOMPARE(catcher.urls, expected);
        stopLinkHook(hooked.box);
    }

    void typedAddressesAreDetected()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QString(), false);
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);
        hooked.box->setFocus();
        QTest::keyClicks(hooked.box, QStringLiteral("go to www.typed.example now"));
        const QString typed = hooked.box->toPlainText();
        QVERIFY(shownAsLink(hooked.box, int(typed.indexOf(QStringLiteral("typed")))));
        QVERIFY(!shownAsLink(hooked.box, int(typed.indexOf(QStringLiteral("now")))));

        // Typing at the end of the address makes it part of the link.
        QTextCursor cursor = hooked.box->textCursor();
        cursor.setPosition(int(typed.indexOf(QStringLiteral(" now"))));
        hooked.box->setTextCursor(cursor);
        QTest::keyClicks(hooked.box, QStringLiteral("/more"));
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("typed")));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.typed.example/more"))});

        // Typing "file:///" in front turns it into a local address that never opens.
        cursor.setPosition(int(typed.indexOf(QStringLiteral("www"))));
        hooked.box->setTextCursor(cursor);
        QTest::keyClicks(hooked.box, QStringLiteral("file:///"));
        QVERIFY(!shownAsLink(hooked.box, int(hooked.box->toPlainText().indexOf(u'y'))));
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("typed")));
        QCOMPARE(catcher.urls.size(), 1);
        stopLinkHook(hooked.box);
    }

    void linkStyleStaysOutOfTheDocument()
    {
        BoxWindow hooked(QStringLiteral("Visit www.orvane.example today"), false);
        QVERIFY(hooked.ok);
        const QByteArray rtfBefore = hooked.box->toRtf();
        const int undoSteps = hooked.box->document()->availableUndoSteps();
        const bool modified = hooked.box->document()->isModified();
        startLinkHook(hooked.box, &hooked.window);

        QVERIFY(shownAsLink(hooked.box, 10));
        QTextCursor cursor(hooked.box->document());
        cursor.setPosition(11);
        QVERIFY(!cursor.charFormat().fontUnderline());
        QCOMPARE(hooked.box->toRtf(), rtfBefore);
        QCOMPARE(hooked.box->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(hooked.box->document()->isModified(), modified);

        stopLinkHook(hooked.box);
        QVERIFY(!shownAsLink(hooked.box, 10));
        QCOMPARE(hooked.box->toRtf(), rtfBefore);
    }

    void clicksStillReachTheBox()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("hello http://caret.example/ world"));
        QVERIFY(hooked.ok);
        startLinkHook(hooked.box, &hooked.window);
        hooked.box->setTextCursor(QTextCursor(hooked.box->document()));

        // A click on the link opens it and still places the caret where it landed.
        const int linkChar = int(hooked.box->toPlainText().indexOf(QStringLiteral("caret"))) + 2;
        pressAt(hooked.box, pointOfCharacter(hooked.box, linkChar));
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY2(qAbs(hooked.box->textCursor().position() - linkChar) <= 1,
                 qPrintable(QString::number(hooked.box->textCursor().position())));

        // Dragging over a link still selects text.
        const QString text = hooked.box->toPlainText();
        const int from = int(text.indexOf(QStringLiteral("http")));
        const int to = int(text.indexOf(QStringLiteral(" world")));
        dragSelect(hooked.box, from, to);
        QCOMPARE(hooked.box->textCursor().selectedText(), QStringLiteral("http://caret.example/"));
        QCOMPARE(catcher.urls.size(), 2);

        // Once unhooked, the box selects as before and opens nothing.
        stopLinkHook(hooked.box);
        dragSelect(hooked.box, 0, 5);
        QCOMPARE(hooked.box->textCursor().selectedText(), QStringLiteral("hello"));
        dragSelect(hooked.box, from, to);
        QCOMPARE(hooked.box->textCursor().selectedText(), QStringLiteral("http://caret.example/"));
        QCOMPARE(catcher.urls.size(), 2);
    }

private:
    static void dragSelect(RichTextBox *box, int from, int to)
    {
        QWidget *viewport = box->viewport();
        const QPoint start = pointBefore(box, from) + QPoint(1, 0);
        const QPoint end = pointBefore(box, to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(viewport, end);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }
};

QTEST_MAIN(TestLinkHook)
#include "tst_linkhook.moc"
