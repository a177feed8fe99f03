#include "widgets/linkhook.h"

#include "widgets/formstyle.h"
#include "widgets/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QUrl>

#include <optional>

namespace {

// A web address found in one paragraph of the box.
struct WebLink
{
    int start = 0;
    int length = 0;
    QUrl url;
};

// Punctuation that ends a sentence rather than an address ("see www.x.example.").
bool isTrailingPunctuation(QChar c)
{
    return QStringView(u".,;:!?'\"").contains(c);
}

// Drops trailing punctuation and closing brackets that have no opening partner in the address.
QStringView trimmedAddress(QStringView text)
{
    // The brackets are counted once; dropping a closing bracket takes one off its count,
    // so the whole trim is one pass over the text.
    const QStringView openings = u"([{";
    const QStringView closings = u")]}";
    qsizetype opened[3] = {};
    qsizetype closed[3] = {};
    for (const QChar c : text) {
        for (int kind = 0; kind < 3; ++kind) {
            opened[kind] += c == openings[kind];
            closed[kind] += c == closings[kind];
        }
    }
    while (!text.isEmpty()) {
        const QChar last = text.back();
        const qsizetype kind = closings.indexOf(last);
        const bool unbalanced = kind >= 0 && opened[kind] < closed[kind];
        if (!isTrailingPunctuation(last) && !unbalanced)
            break;
        if (kind >= 0)
            --closed[kind];
        text.chop(1);
    }
    return text;
}

// The address to open for a candidate text, or an empty URL when it is not a web address.
QUrl webAddress(QStringView text)
{
    const bool bare = text.startsWith(u"www.", Qt::CaseInsensitive);
    const qsizetype prefixLength = bare ? 4 : text.indexOf(u"://") + 3;
    if (text.size() <= prefixLength || text.size() > MaxLinkLength)
        return {};
    QUrl url(bare ? QStringLiteral("http://") + text : text.toString(), QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return {};
    return url;
}

QList<WebLink> findWebLinks(const QString &paragraph)
{
    // An address starts at a word boundary that is not inside a path, a host name or
    // another scheme's address (file:///www.x, foo.www.x, user@www.x). It ends at any
    // white space or separator (no-break, ideographic and other Unicode spaces, line
    // separators, next line), where QChar::isSpace() ends a word.
    static const QRegularExpression candidate(
        QStringLiteral(R"((?<![\w.@/\\-])(?:https?://|www\.)[^\s\p{Z}\x{85}<>"\\]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<WebLink> links;
    for (const QRegularExpressionMatch &match : candidate.globalMatch(paragraph)) {
        // A candidate longer than a link may be is dropped whole, trailing punctuation
        // and brackets included, so no candidate costs more than a link's length.
        if (match.capturedLength() > MaxLinkLength)
            continue;
        const QStringView text = trimmedAddress(match.capturedView());
        const QUrl url = webAddress(text);
        if (!url.isEmpty())
            links.append({int(match.capturedStart()), int(text.size()), url});
    }
    return links;
}

// Shows web addresses in link style as a layer over the text, so the document, its
// undo history and the saved RTF never carry link formatting. Runs again after every edit.
class LinkHighlighter : public QSyntaxHighlighter
{
public:
    explicit LinkHighlighter(QObject *parent) : QSyntaxHighlighter(parent)
    {
        m_linkFormat.setForeground(FormStyle::LinkBlue);
        m_linkFormat.setFontUnderline(true);
    }

protected:
    void highlightBlock(const QString &text) override
    {
        for (const WebLink &link : findWebLinks(text))
            setFormat(link.start, link.length, m_linkFormat);
    }

private:
    QTextCharFormat m_linkFormat;
};

// One box's hook: watches the mouse on the box's viewport and always passes every event on.
QString objectNameOfHook()
{
    return QStringLiteral("rdzLinkHook");
}

class LinkHook : public QObject
{
public:
    explicit LinkHook(RichTextBox *box)
        : QObject(box), m_box(box), m_viewport(box->viewport()), m_highlighter(nullptr)
    {
        setObjectName(objectNameOfHook());
        m_hadMouseTracking = m_viewport->hasMouseTracking();
        m_viewport->setMouseTracking(true);
        m_viewport->installEventFilter(this);
        m_highlighter.setDocument(box->document());
        m_highlighter.rehighlight();
    }

    void unhook()
    {
        m_viewport->removeEventFilter(this);
        m_viewport->setMouseTracking(m_hadMouseTracking);
        showHandCursor(false);
        m_highlighter.setDocument(nullptr);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport outlives the box's own part while the box is destroyed and still
        // sends events then (leaving it): only the stored viewport is touched for those.
        if (watched != m_viewport)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QUrl url = linkAt(mouse->position());
                if (!url.isEmpty())
                    QDesktopServices::openUrl(url);
            }
        } else if (event->type() == QEvent::MouseMove) {
            showHandCursor(!linkAt(static_cast<QMouseEvent *>(event)->position()).isEmpty());
        } else if (event->type() == QEvent::Leave) {
            showHandCursor(false);
        }
        return false;
    }

private:
    // The web address under a point of the viewport, or an empty URL.
    QUrl linkAt(QPointF viewportPoint) const
    {
        const QScrollBar *horizontal = m_box->horizontalScrollBar();
        const qreal xOffset = m_box->isRightToLeft() ? horizontal->maximum() - horizontal->value()
                                                     : horizontal->value();
        const QPointF point = viewportPoint + QPointF(xOffset, m_box->verticalScrollBar()->value());
        // An exact hit names the character under the point, and nothing beside the text.
        const int position = m_box->document()->documentLayout()->hitTest(point, Qt::ExactHit);
        if (position < 0)
            return {};
        const QTextBlock block = m_box->document()->findBlock(position);
        const int offset = position - block.position();
        for (const WebLink &link : linksOf(block)) {
            if (offset >= link.start && offset < link.start + link.length)
                return link.url;
        }
        return {};
    }

    // Every mouse move asks for the paragraph under the pointer: its addresses are found
    // again only when the pointer reaches another paragraph or the paragraph was edited.
    const QList<WebLink> &linksOf(const QTextBlock &block) const
    {
        if (block.blockNumber() != m_scannedBlock || block.revision() != m_scannedRevision ||
            block.length() != m_scannedLength) {
            m_scannedLinks = findWebLinks(block.text());
            m_scannedBlock = block.blockNumber();
            m_scannedRevision = block.revision();
            m_scannedLength = block.length();
        }
        return m_scannedLinks;
    }

    void showHandCursor(bool overLink)
    {
        QWidget *viewport = m_viewport;
        if (overLink && !m_cursorBeforeLink) {
            m_cursorBeforeLink = viewport->cursor();
            viewport->setCursor(Qt::PointingHandCursor);
        } else if (!overLink && m_cursorBeforeLink) {
            viewport->setCursor(*m_cursorBeforeLink);
            m_cursorBeforeLink.reset();
        }
    }

    RichTextBox *m_box;
    QWidget *m_viewport;
    LinkHighlighter m_highlighter;
    bool m_hadMouseTracking = false;
    std::optional<QCursor> m_cursorBeforeLink;
    mutable int m_scannedBlock = -1;
    mutable int m_scannedRevision = -1;
    mutable int m_scannedLength = -1;
    mutable QList<WebLink> m_scannedLinks;
};

LinkHook *hookOf(RichTextBox *box)
{
    return dynamic_cast<LinkHook *>(
        box->findChild<QObject *>(objectNameOfHook(), Qt::FindDirectChildrenOnly));
}

} // namespace

// Qt's desktop opener takes no parent window, so the owner plays no part here.
void startLinkHook(RichTextBox *box, QWidget * /*owner*/)
{
    if (box && !hookOf(box))
        new LinkHook(box);
}

void stopLinkHook(RichTextBox *box)
{
    if (!box)
        return;
    if (LinkHook *hook = hookOf(box)) {
        hook->unhook();
        delete hook;
    }
}
