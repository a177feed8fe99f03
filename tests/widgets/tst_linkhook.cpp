// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/richtextbox.h"

#include "programtest.h"
#include "textpoint.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// A window holding one rich-text box, like the result window or the document window.
struct BoxWindow
{
    // The box is parented to the window, so it is deleted with the window unless a test deletes it
    // earlier. The text is inserted before the read-only flag is applied, and the window is shown
    // last.
    explicit BoxWindow(const QString &text, bool readOnly = true,
                       Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        window.setObjectName(QStringLiteral("boxWindow"));
        // Set on the window, the direction reaches the box and its paragraphs; clickOnAddress
        // checks that the first block takes it.
        window.setLayoutDirection(direction);
        window.resize(600, 400);
        box = new RichTextBox(&window);
        box->setObjectName(QStringLiteral("RTB"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        box->insertText(text);
        box->setReadOnly(readOnly);
        window.show();
        // Records whether the window became exposed. Each test checks this with QVERIFY before
        // sending any mouse event, since clicks on a window that is not exposed prove nothing.
        ok = QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    RichTextBox *box = nullptr;
    bool ok = false;
};

QPoint pointOfText(RichTextBox *box, const QString &text)
{
    const int at = box->toPlainText().indexOf(text);
    Q_ASSERT(at >= 0);
    return pointOfCharacter(box, at + int(text.size()) / 2);
}

// The boundary point just left of the character at the position.
QPoint pointBefore(RichTextBox *box, int position)
{
    // The caret rectangle at a position sits on the boundary before that character. In
    // left-to-right text its left edge is the character's left edge; its centre line picks the
    // middle of the text line.
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QRect rect = box->cursorRect(cursor);
    return {rect.left(), rect.center().y()};
}

// A press and release at the same point with no move in between. Tests that need a drag send their
// own events.
void pressAt(RichTextBox *box, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(box->viewport(), button, Qt::NoModifier, point);
    QTest::mouseRelease(box->viewport(), button, Qt::NoModifier, point);
}

// Only underlined text in pure blue counts. Any other colour or missing underline is not link
// style.
bool isLinkStyle(const QTextCharFormat &format)
{
    return format.fontUnderline() && format.foreground().color() == QColor(0, 0, 255);
}

// Whether the character at the position is shown in link style (blue, underlined).
bool shownAsLink(RichTextBox *box, int position)
{
    // This reads the layout's additional formats, not the document's character formats. Link style
    // that is only drawn is found here, while the text's own formats stay untouched.
    const QTextBlock block = box->document()->findBlock(position);
    const int offset = position - block.position();
    // The first range that covers the offset decides. A position outside every range counts as
    // plain text.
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
    // Walks every block and collects the text of each link-styled range. The result follows the
    // order in which the layout stores its ranges, which the comparisons below rely on being the
    // text's order.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (isLinkStyle(range.format))
                pieces.append(block.text().mid(range.start, range.length));
        }
    }
    return pieces;
}

} // namespace

class TestLinkHook : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void clickOnAddress_data()
    {
        // Each row gives the text, the piece clicked in its middle, the address expected to open,
        // and the window's direction.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");                // the text clicked in its middle
        QTest::addColumn<QString>("opened");                // empty: nothing may open
        QTest::addColumn<Qt::LayoutDirection>("direction"); // the window's

        // The query string is part of the address, and the trailing word is not.
        QTest::newRow("http") << QStringLiteral("Visit http://www.orvane.example/a?b=1 now")
                              << QStringLiteral("orvane")
                              << QStringLiteral("http://www.orvane.example/a?b=1")
                              << Qt::LeftToRight;
        // The fragment stays in the address, but the sentence's final period does not.
        QTest::newRow("https") << QStringLiteral("Secure: https://shop.example/buy#top.")
                               << QStringLiteral("shop")
                               << QStringLiteral("https://shop.example/buy#top") << Qt::LeftToRight;
        QTest::newRow("www opens over http")
            << QStringLiteral("See www.orvane.example.") << QStringLiteral("orvane")
            << QStringLiteral("http://www.orvane.example") << Qt::LeftToRight;
        // The inner pair of brackets belongs to the address. The unpaired closing bracket after
        // it, and the opening one before the text, do not.
        QTest::newRow("brackets kept when paired")
            << QStringLiteral("(wiki https://w.example/Type_(test))") << QStringLiteral("Type")
            << QStringLiteral("https://w.example/Type_(test)") << Qt::LeftToRight;
        // The address sits in the second paragraph after a CR LF.
        QTest::newRow("second line") << QStringLiteral("first line\r\nthen http://b.example/x")
                                     << QStringLiteral("b.example")
                                     << QStringLiteral("http://b.example/x") << Qt::LeftToRight;
        // A click on the word after an address opens nothing and the word is not styled.
        QTest::newRow("text beside an address")
            << QStringLiteral("Visit http://a.example now") << QStringLiteral("now") << QString()
            << Qt::LeftToRight;
        // A file address is neither styled nor opened.
        QTest::newRow("file url") << QStringLiteral("file:///etc/passwd")
                                  << QStringLiteral("passwd") << QString() << Qt::LeftToRight;
        // Right to left every paragraph reads right to left, one that starts with an
        // address too; the address itself still reads left to right, and opens.
        QTest::newRow("Arabic paragraph, right to left")
            << QString::fromUtf16(
                   u"\u0632\u0631 http://www.orvane.example/ar \u0627\u0644\u0622\u0646")
            << QStringLiteral("orvane") << QStringLiteral("http://www.orvane.example/ar")
            << Qt::RightToLeft;
        // A paragraph that starts with a left-to-right address still takes the window's
        // right-to-left direction.
        QTest::newRow("address opening a paragraph, right to left")
            << QStringLiteral("http://b.example/x then more") << QStringLiteral("b.example")
            << QStringLiteral("http://b.example/x") << Qt::RightToLeft;
        // In right-to-left text, the word beside the address is not part of the link.
        QTest::newRow("text beside an address, right to left")
            << QString::fromUtf16(u"\u0632\u0631 http://a.example \u0627\u0644\u0622\u0646")
            << QString::fromUtf16(u"\u0627\u0644\u0622\u0646") << QString() << Qt::RightToLeft;
    }
    void clickOnAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        QFETCH(Qt::LayoutDirection, direction);
        UrlCatcher catcher;
        BoxWindow hooked(text, true, direction);
        QVERIFY(hooked.ok);
        // Checks that the first paragraph follows the window's direction before any click, so the
        // right-to-left rows really run right to left.
        QCOMPARE(hooked.box->document()->begin().textDirection(), direction);
        hooked.box->setWebLinksActive(true);

        // The character in the middle of the target, the same one pointOfText aims at, decides
        // whether the target must be styled. It must be styled exactly when the row expects
        // something to open.
        const int at = int(text.indexOf(target)) + int(target.size()) / 2;
        QCOMPARE(shownAsLink(hooked.box, at), !opened.isEmpty());
        // Only the press is sent before the check, so the address must open on button down, not on
        // release.
        QTest::mousePress(hooked.box->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pointOfText(hooked.box, target));
        const QStringList expected = opened.isEmpty() ? QStringList() : QStringList{opened};
        QStringList seen;
        for (const QUrl &url : catcher.urls)
            seen.append(url.toString());
        QCOMPARE(seen, expected);
        // The release must add no second URL to the one the press opened.
        QTest::mouseRelease(hooked.box->viewport(), Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), expected.size());
        hooked.box->setWebLinksActive(false);
    }

    // Every address of a paragraph shows as a link and opens, whatever separates them.
    void everyAddressShowsAndOpens()
    {
        // The addresses are parted by a no-break space, an ideographic space, a line separator and
        // U+0085. The last piece is a file address that must neither be styled nor open.
        const QString text = QStringLiteral("see http://a.example/x") + QChar(0x00a0) +
                             QStringLiteral("www.b.example") + QChar(0x3000) +
                             QStringLiteral("(https://c.example/y)") + QChar::LineSeparator +
                             QStringLiteral("http://d.example") + QChar(0x0085) +
                             QStringLiteral("and file:///e.example done.");
        UrlCatcher catcher;
        BoxWindow hooked(text);
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);

        const QStringList links{
            QStringLiteral("http://a.example/x"), QStringLiteral("www.b.example"),
            QStringLiteral("https://c.example/y"), QStringLiteral("http://d.example")};
        QCOMPARE(linkPieces(hooked.box), links);
        for (const QString &link : links)
            pressAt(hooked.box, pointOfText(hooked.box, link));
        // A click on the file address must add nothing, so the list holds exactly the four web
        // addresses.
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("e.example")));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("http://a.example/x")),
                                            QUrl(QStringLiteral("http://www.b.example")),
                                            QUrl(QStringLiteral("https://c.example/y")),
                                            QUrl(QStringLiteral("http://d.example"))}));
    }

    // An edit that keeps the paragraph's length (one letter for another) still changes
    // the address a click opens.
    void clickAfterAnEditOfTheSameLength()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("Visit http://a.example/x now"), false);
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("example")));
        // Block length, separator included, is taken before the edit to prove that the edit below
        // leaves the paragraph's length as it was.
        const int lengthBefore = hooked.box->document()->begin().length();

        const int host = int(hooked.box->toPlainText().indexOf(QStringLiteral("a.example")));
        QTextCursor cursor(hooked.box->document());
        cursor.setPosition(host);
        cursor.setPosition(host + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("b"));
        QCOMPARE(hooked.box->document()->begin().length(), lengthBefore);
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("example")));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("http://a.example/x")),
                                            QUrl(QStringLiteral("http://b.example/x"))}));
        hooked.box->setWebLinksActive(false);
    }

    void clickNextToAnAddressOpensNothing()
    {
        UrlCatcher catcher;
        BoxWindow hooked(
            QStringLiteral("Go to http://a.example/x\r\nsee http://b.example/y, then"));
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);
        const QString text = hooked.box->toPlainText();
        const int firstStart = int(text.indexOf(QStringLiteral("http")));
        // The first comma follows /y, so this is the position just past the second address.
        const int secondEnd = int(text.indexOf(u','));
        // The point on the first address gives the line's vertical centre for the click right of
        // the line's end.
        const QPoint onFirst = pointOfText(hooked.box, QStringLiteral("a.ex"));

        // Right of the line's end, the right edge of the blank before an address, and the
        // left edge of the comma after one.
        pressAt(hooked.box, {hooked.box->viewport()->width() - 10, onFirst.y()});
        // One pixel left of the boundary before http lands on the blank before the address.
        pressAt(hooked.box, pointBefore(hooked.box, firstStart) - QPoint(1, 0));
        // One pixel right of the boundary before the comma lands on the comma itself.
        pressAt(hooked.box, pointBefore(hooked.box, secondEnd) + QPoint(1, 0));
        // The failure message shows the first URL that opened, or an empty one if none did.
        QVERIFY2(catcher.urls.isEmpty(), qPrintable(catcher.urls.value(0).toString()));

        pressAt(hooked.box, onFirst);
        // One pixel left of the comma's boundary lands on the y that ends the second address,
        // which must open.
        pressAt(hooked.box, pointBefore(hooked.box, secondEnd) - QPoint(1, 0));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("http://a.example/x")),
                                            QUrl(QStringLiteral("http://b.example/y"))}));
        hooked.box->setWebLinksActive(false);
    }

    void twoBoxesAtOnce()
    {
        UrlCatcher catcher;
        // The result window is held in a unique_ptr so that the test can destroy it part way
        // through.
        auto result = std::make_unique<BoxWindow>(QStringLiteral("Report: www.result.example"));
        BoxWindow document(QStringLiteral("Document: https://document.example/page"), false);
        QVERIFY(result->ok && document.ok);
        result->box->setWebLinksActive(true);
        document.box->setWebLinksActive(true);

        pressAt(result->box, pointOfText(result->box, QStringLiteral("result")));
        // "document.ex" matches only inside the address, because the word before it is capitalized
        // and indexOf is case-sensitive.
        pressAt(document.box, pointOfText(document.box, QStringLiteral("document.ex")));
        QCOMPARE(catcher.urls,
                 QList<QUrl>({QUrl(QStringLiteral("http://www.result.example")),
                              QUrl(QStringLiteral("https://document.example/page"))}));

        // Unhooking one box leaves the other one working.
        catcher.urls.clear();
        // Turning one box off must not disturb the hook of the other.
        result->box->setWebLinksActive(false);
        pressAt(result->box, pointOfText(result->box, QStringLiteral("result")));
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(!shownAsLink(result->box, 12));
        pressAt(document.box, pointOfText(document.box, QStringLiteral("document.ex")));
        QCOMPARE(catcher.urls.size(), 1);

        // A hooked box may go away with its window without being unhooked first.
        catcher.urls.clear();
        // The box is turned on again and then destroyed while still on. The surviving box must
        // still open exactly one URL per click.
        result->box->setWebLinksActive(true);
        result.reset();
        pressAt(document.box, pointOfText(document.box, QStringLiteral("document.ex")));
        QCOMPARE(catcher.urls.size(), 1);
        document.box->setWebLinksActive(false);
    }

    // Going away, a box with links leaves its document as it is: no change of the text
    // reaches its window (half destroyed when it deletes its boxes), and the document,
    // which goes with the box, is not reformatted block by block and laid out again.
    void boxGoesAwayQuietly()
    {
        // Position 8, the third w of the first address, must be styled before the box goes.
        BoxWindow hooked(QStringLiteral("Visit www.quiet.example\nand www.still.example"), false);
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);
        QVERIFY(shownAsLink(hooked.box, 8));
        int changes = 0;
        // The lambdas count by reference into locals. Their connections end with the box and its
        // document, which are deleted in the next steps.
        QObject::connect(hooked.box, &QTextEdit::textChanged, [&changes] { ++changes; });
        int documentChanges = 0;
        QObject::connect(hooked.box->document(), &QTextDocument::contentsChange,
                         [&documentChanges] { ++documentChanges; });
        // Only the box is deleted here. It leaves the window's children, so the window deletes
        // just itself at the end of the scope.
        delete hooked.box;
        QCOMPARE(changes, 0);
        QCOMPARE(documentChanges, 0);
    }

    // The switch holds one hook at most: on twice opens a link once, off once is off.
    void switchingTwiceKeepsOneHook()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("www.once.example"));
        QVERIFY(hooked.ok);
        QWidget *viewport = hooked.box->viewport();
        // The viewport's tracking flag before any switching, which turning off must restore.
        const bool tracking = viewport->hasMouseTracking();
        QVERIFY(!hooked.box->webLinksActive());
        // Turning off a box that was never on must change nothing.
        hooked.box->setWebLinksActive(false);
        QVERIFY(!hooked.box->webLinksActive());
        hooked.box->setWebLinksActive(true);
        // A second call while on must not add a second hook. Otherwise the click below would
        // record the address twice.
        hooked.box->setWebLinksActive(true);
        QVERIFY(hooked.box->webLinksActive());
        QVERIFY(viewport->hasMouseTracking());
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("once")));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.once.example"))});

        hooked.box->setWebLinksActive(false);
        QVERIFY(!hooked.box->webLinksActive());
        // Position 4 is the o of once.
        QVERIFY(!shownAsLink(hooked.box, 4));
        QCOMPARE(viewport->hasMouseTracking(), tracking);
        // A second call while off must be harmless too. The click after it must leave the count at
        // one.
        hooked.box->setWebLinksActive(false);
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("once")));
        QCOMPARE(catcher.urls.size(), 1);
    }

    void onlyTheLeftButtonDownOpens()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("plain words then http://move.example/over"));
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);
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
        // The failure message shows the first URL that opened, or an empty one if none did.
        QVERIFY2(catcher.urls.isEmpty(), qPrintable(catcher.urls.value(0).toString()));
        hooked.box->setWebLinksActive(false);
    }

    void handCursorOverLinks()
    {
        BoxWindow hooked(QStringLiteral("plain words then http://hover.example"));
        QVERIFY(hooked.ok);
        QWidget *viewport = hooked.box->viewport();
        // The viewport's cursor shape before the box is turned on, which leaving a link and
        // turning off must both restore.
        const Qt::CursorShape usual = viewport->cursor().shape();
        hooked.box->setWebLinksActive(true);
        const QPoint onLink = pointOfText(hooked.box, QStringLiteral("hover"));
        const QPoint onWords = pointOfText(hooked.box, QStringLiteral("words"));

        // The move events carry no buttons and are sent straight to the viewport with sendEvent,
        // so each cursor change can be checked right after.
        QMouseEvent overLink(QEvent::MouseMove, onLink, viewport->mapToGlobal(onLink), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &overLink);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QMouseEvent overWords(QEvent::MouseMove, onWords, viewport->mapToGlobal(onWords),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &overWords);
        QCOMPARE(viewport->cursor().shape(), usual);

        // Back over the link, the hand shows again. Turning off while the pointer is there must
        // still restore the usual cursor.
        QApplication::sendEvent(viewport, &overLink);
        hooked.box->setWebLinksActive(false);
        QCOMPARE(viewport->cursor().shape(), usual);
    }

    void longLinks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("opens");
        // The address's length, the 20-character prefix included, is exactly the row's number.
        // 1024 characters still count as a link, 1025 do not.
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
        hooked.box->setWebLinksActive(true);

        // Links that are too long are ignored whole: no link style and nothing opens,
        // not even a cut-down address.
        for (int offset : {8, length - 8}) {
            // Six is the length of "Long: ". With offset 8 the check lands on the o of long, near
            // the start, and with length minus 8 on an x near the end.
            const int at = 6 + offset;
            QCOMPARE(shownAsLink(hooked.box, at), opens);
            pressAt(hooked.box, pointOfCharacter(hooked.box, at));
        }
        // When the address counts, each of the two clicks opens the whole address once.
        const QList<QUrl> expected = opens ? QList<QUrl>{QUrl(link), QUrl(link)} : QList<QUrl>();
        QCOMPARE(catcher.urls, expected);
        hooked.box->setWebLinksActive(false);
    }

    void typedAddressesAreDetected()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QString(), false);
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);
        hooked.box->setFocus();
        // keyClicks types one character at a time, so detection must follow the text as it grows.
        QTest::keyClicks(hooked.box, QStringLiteral("go to www.typed.example now"));
        const QString typed = hooked.box->toPlainText();
        QVERIFY(shownAsLink(hooked.box, int(typed.indexOf(QStringLiteral("typed")))));
        QVERIFY(!shownAsLink(hooked.box, int(typed.indexOf(QStringLiteral("now")))));

        // Typing at the end of the address makes it part of the link.
        QTextCursor cursor = hooked.box->textCursor();
        // The caret goes just before " now", at the end of the address, so "/more" is typed into
        // it.
        cursor.setPosition(int(typed.indexOf(QStringLiteral(" now"))));
        hooked.box->setTextCursor(cursor);
        QTest::keyClicks(hooked.box, QStringLiteral("/more"));
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("typed")));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.typed.example/more"))});

        // Typing "file:///" in front turns it into a local address that never opens.
        cursor.setPosition(int(typed.indexOf(QStringLiteral("www"))));
        hooked.box->setTextCursor(cursor);
        QTest::keyClicks(hooked.box, QStringLiteral("file:///"));
        // The first y in the new text is the one in typed, inside the former web address.
        QVERIFY(!shownAsLink(hooked.box, int(hooked.box->toPlainText().indexOf(u'y'))));
        pressAt(hooked.box, pointOfText(hooked.box, QStringLiteral("typed")));
        QCOMPARE(catcher.urls.size(), 1);
        hooked.box->setWebLinksActive(false);
    }

    void linkStyleStaysOutOfTheDocument()
    {
        BoxWindow hooked(QStringLiteral("Visit www.orvane.example today"), false);
        QVERIFY(hooked.ok);
        // RTF, undo steps and the modified flag are taken before the switch, to show that link
        // style never enters the document.
        const QByteArray rtfBefore = hooked.box->toRtf();
        const int undoSteps = hooked.box->document()->availableUndoSteps();
        const bool modified = hooked.box->document()->isModified();
        hooked.box->setWebLinksActive(true);

        // Position 10 is the o of orvane.
        QVERIFY(shownAsLink(hooked.box, 10));
        QTextCursor cursor(hooked.box->document());
        // A cursor at 11 reports the format of character 10, so the document itself must hold no
        // underline there.
        cursor.setPosition(11);
        QVERIFY(!cursor.charFormat().fontUnderline());
        QCOMPARE(hooked.box->toRtf(), rtfBefore);
        QCOMPARE(hooked.box->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(hooked.box->document()->isModified(), modified);

        hooked.box->setWebLinksActive(false);
        QVERIFY(!shownAsLink(hooked.box, 10));
        QCOMPARE(hooked.box->toRtf(), rtfBefore);
    }

    void clicksStillReachTheBox()
    {
        UrlCatcher catcher;
        BoxWindow hooked(QStringLiteral("hello http://caret.example/ world"));
        QVERIFY(hooked.ok);
        hooked.box->setWebLinksActive(true);
        // The caret is put at the start of the text so that the move caused by the click can be
        // seen.
        hooked.box->setTextCursor(QTextCursor(hooked.box->document()));

        // A click on the link opens it and still places the caret where it landed.
        const int linkChar = int(hooked.box->toPlainText().indexOf(QStringLiteral("caret"))) + 2;
        pressAt(hooked.box, pointOfCharacter(hooked.box, linkChar));
        QCOMPARE(catcher.urls.size(), 1);
        // A difference of one is allowed, so the caret may land on either side of the clicked
        // character.
        QVERIFY2(qAbs(hooked.box->textCursor().position() - linkChar) <= 1,
                 qPrintable(QString::number(hooked.box->textCursor().position())));

        // Dragging over a link still selects text.
        const QString text = hooked.box->toPlainText();
        const int from = int(text.indexOf(QStringLiteral("http")));
        const int to = int(text.indexOf(QStringLiteral(" world")));
        // The press of the drag lands on the h of http. The press opens the link once more, hence
        // two URLs, and the drag must still select the whole address.
        dragSelect(hooked.box, from, to);
        QCOMPARE(hooked.box->textCursor().selectedText(), QStringLiteral("http://caret.example/"));
        QCOMPARE(catcher.urls.size(), 2);

        // Once unhooked, the box selects as before and opens nothing.
        hooked.box->setWebLinksActive(false);
        // Once off, selecting still works and presses on the address open nothing, so the count
        // stays at two.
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
        // One pixel right of the boundary puts the press inside the first character. The end point
        // on the boundary before "to" ends the selection just before that character.
        const QPoint start = pointBefore(box, from) + QPoint(1, 0);
        const QPoint end = pointBefore(box, to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(viewport, end);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }
};

QTEST_MAIN(TestLinkHook)
#include "tst_linkhook.moc"
