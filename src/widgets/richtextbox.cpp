// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/richtextbox.h"

#include "output/rtfwriter.h"
#include "widgets/linkhook.h"
#include "widgets/messagebox.h"

#include <QClipboard>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Every line end (CRLF, or a lone CR or LF) as the one break Qt turns into a new block.
QString withBlockBreaks(const QString &text)
{
    QString normalised = text;
    normalised.replace(LineEnd, QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalised;
}

// The plain text a paste or drop offers, or an empty text. A source that names no formats
// is not asked for anything more: the X11 clipboard hands over such a source after it was
// emptied, and Qt's own insertion takes the first of its formats without checking there
// is one, which crashes.
QString offeredText(const QMimeData *source)
{
    if (!source || source->formats().isEmpty() || !source->hasText())
        return {};
    return source->text();
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    // Pasted text takes the caret's style, so the content stays what the RTF writer carries.
    setAcceptRichText(false);
    followLayoutDirection();
}

RichTextBox::~RichTextBox()
{
    // The document goes with the box: its link style is left on.
    LinkHook::endWithDocument(std::move(m_linkHook));
}

void RichTextBox::setInsertionStyle(bool bold, Rgb colour)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(colour.red, colour.green, colour.blue));
    mergeCurrentCharFormat(format);
}

void RichTextBox::insertText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(withBlockBreaks(text));
    setTextCursor(cursor);
}

void RichTextBox::insertAll(const std::function<void(RichTextSink &)> &write)
{
    // A long text needs the scroll bar: with the bar in place from the start, the text is
    // laid out once at the width it keeps, not again when the bar appears. The policy
    // is put back afterwards, which takes the bar away again if the text is short.
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextCursor change(document());
    change.beginEditBlock();
    write(*this);
    change.endEditBlock();
    setVerticalScrollBarPolicy(policy);
    ensureCursorVisible();
}

void RichTextBox::setSelectionStart(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, lastPosition()));
    setTextCursor(cursor);
    if (cursor.position() == 0)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    else
        ensureCursorVisible();
}

void RichTextBox::setSelectionLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + length, lastPosition()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QByteArray RichTextBox::toRtf() const
{
    return writeRtf(*document(), font());
}

void RichTextBox::setWebLinksActive(bool active)
{
    if (!active)
        m_linkHook.reset();
    else if (!m_linkHook)
        m_linkHook = std::make_unique<LinkHook>(this);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return !offeredText(source).isEmpty();
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!(textInteractionFlags() & Qt::TextEditable))
        return;
    QString text = offeredText(source);
    if (text.isEmpty())
        return;
    const int kept = qMin(MaxPasteLength, roomLeft());
    const bool shortened = text.size() > kept;
    if (shortened) {
        text.truncate(kept);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    // Qt's own insertion gets the plain text alone: given the source, it would take a
    // Markdown format offered first as rich text.
    if (!text.isEmpty()) {
        QMimeData plain;
        plain.setText(text);
        QTextEdit::insertFromMimeData(&plain);
    }
    // After the paste, so that a drop is complete before the user is asked anything.
    if (shortened) {
        QTimer::singleShot(0, this, [this] {
            MessageBox::information(window(),
                                    tr("The pasted text was too long and has been shortened."));
        });
    }
}

int RichTextBox::roomLeft() const
{
    // The document counts one more character than it holds: the end of its last line.
    const QTextCursor cursor = textCursor();
    const int length = document()->characterCount() - 1;
    return qMax(0, MaxDocumentLength - length + (cursor.selectionEnd() - cursor.selectionStart()));
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    // Typing replaces the selection, so only a key that adds text with nothing selected
    // can make the document grow.
    const bool adds = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                      (!event->text().isEmpty() &&
                       (event->text().front().isPrint() || event->text().front() == u'\t'));
    const bool editable = textInteractionFlags() & Qt::TextEditable;
    if (editable && adds && !textCursor().hasSelection() && roomLeft() == 0 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && roomLeft() < event->commitString().size()) {
        // What the input method composed is dropped whole, not cut in the middle.
        QInputMethodEvent refused(QString(), {});
        QTextEdit::inputMethodEvent(&refused);
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

bool RichTextBox::event(QEvent *event)
{
    // Read-only boxes keep keyboard selection (Qt's read-only mode drops it), so the
    // report can still be selected and copied without a mouse.
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    if (event->type() == QEvent::LayoutDirectionChange)
        followLayoutDirection();
    return QTextEdit::event(event);
}

void RichTextBox::followLayoutDirection()
{
    // Right to left every paragraph reads right to left, a line that starts with a web
    // address or a number too; left to right each paragraph takes the direction of its
    // first letter.
    const Qt::LayoutDirection direction =
        isRightToLeft() ? Qt::RightToLeft : Qt::LayoutDirectionAuto;
    QTextOption option = document()->defaultTextOption();
    if (option.textDirection() == direction)
        return;
    option.setTextDirection(direction);
    document()->setDefaultTextOption(option);
}

int RichTextBox::lastPosition() const
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    QMimeData *data = QTextEdit::createMimeDataFromSelection();
    m_lastCopy = data;
    return data;
}

bool RichTextBox::clipboardHoldsOwnCopy() const
{
    return m_lastCopy && QGuiApplication::clipboard()->mimeData() == m_lastCopy;
}
