// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/linkhook.h"

#include "widgets/formstyle.h"
#include "widgets/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Shows web addresses in link style as a layer over the text, so the document, its
// undo history and the saved RTF never carry link formatting. Runs again after every edit.
class LinkHighlighter : public QSyntaxHighlighter
{
public:
    LinkHighlighter() : QSyntaxHighlighter(static_cast<QObject *>(nullptr))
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

} // namespace

LinkHook::LinkHook(RichTextBox *box)
    : m_box(box), m_viewport(box->viewport()), m_highlighter(std::make_unique<LinkHighlighter>())
{
    m_hadMouseTracking = m_viewport->hasMouseTracking();
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
    m_highlighter->setDocument(box->document());
    m_highlighter->rehighlight();
}

LinkHook::~LinkHook()
{
    m_viewport->removeEventFilter(this);
    m_viewport->setMouseTracking(m_hadMouseTracking);
    showHandCursor(false);
    if (m_highlighter)
        m_highlighter->setDocument(nullptr);
}

void LinkHook::endWithDocument(std::unique_ptr<LinkHook> hook)
{
    if (!hook)
        return;
    // The document takes the highlighter and deletes it with itself, when the highlighter
    // no longer sees a document to take its formats off. Until then it hears nothing.
    QTextDocument *document = hook->m_box->document();
    QObject::disconnect(document, nullptr, hook->m_highlighter.get(), nullptr);
    hook->m_highlighter.release()->setParent(document);
}

// Watches the mouse on the box's viewport and always passes every event on.
bool LinkHook::eventFilter(QObject * /*watched*/, QEvent *event)
{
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

// The web address under a point of the viewport, or an empty URL.
QUrl LinkHook::linkAt(QPointF viewportPoint) const
{
    const QScrollBar *horizontal = m_box->horizontalScrollBar();
    const qreal xOffset =
        m_box->isRightToLeft() ? horizontal->maximum() - horizontal->value() : horizontal->value();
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
const QList<WebLink> &LinkHook::linksOf(const QTextBlock &block) const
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

void LinkHook::showHandCursor(bool overLink)
{
    if (overLink && !m_cursorBeforeLink) {
        m_cursorBeforeLink = m_viewport->cursor();
        m_viewport->setCursor(Qt::PointingHandCursor);
    } else if (!overLink && m_cursorBeforeLink) {
        m_viewport->setCursor(*m_cursorBeforeLink);
        m_cursorBeforeLink.reset();
    }
}
