// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "textfit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name);
}

QList<QWidget *> visibleControls(QWidget *window)
{
    QList<QWidget *> controls;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *widget : children) {
        if (widget->isVisibleTo(window) && !widget->isWindow())
            controls << widget;
    }
    return controls;
}

QString fault(const QWidget *widget, const QString &text, const QSize &needed, const QSize &room)
{
    return u"%1 \"%2\": needs %3x%4, has %5x%6"_s.arg(nameOf(widget), text.left(40))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Where a label draws its text: its contents rectangle less its margin and indent.
QRect labelRoom(const QLabel *label)
{
    const int indent = std::max(label->indent(), 0);
    return label->contentsRect().adjusted(label->margin() + indent, label->margin(),
                                          -label->margin() - indent, -label->margin());
}

// A label's text in its room, on one line or wrapped at its width.
QString labelFault(const QLabel *label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
        return QString();
    const QRect room = labelRoom(label);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // A label with a buddy shows its access key underlined, without the "&".
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return fault(label, label->text(), needed.size(), room.size());
}

// A button's caption in the part of the button the style keeps for it.
QString buttonFault(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element;
    if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QPushButton *>(button))
        element = QStyle::SE_PushButtonContents;
    else
        return QString();
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QRect needed = button->fontMetrics().boundingRect(
        room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    if (button->text().isEmpty() ||
        (needed.width() <= room.width() && needed.height() <= room.height()))
        return QString();
    return fault(button, button->text(), needed.size(), room.size());
}

// A menu bar shows every entry: none is pushed into the extension menu.
QStringList menuBarFaults(QMenuBar *bar)
{
    QStringList faults;
    for (QAction *action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || !bar->rect().contains(place))
            faults << fault(bar, action->text(), place.size(), bar->size());
    }
    return faults;
}

// Whether the fonts Qt lays the text out in have a glyph for each of its characters.
bool hasAllGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0u))
            return false;
    }
    return true;
}

// The characters of the text that the fonts Qt lays it out in have no glyph for.
QString missingGlyphs(const QString &text, const QFont &font)
{
    QString shown = text;
    for (const QChar breaking : {QChar(u'\n'), QChar(u'\r'), QChar(u'\t'),
                                 QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        shown.replace(breaking, u' ');
    if (hasAllGlyphs(shown, font))
        return QString();
    QString missing;
    for (const char32_t character : shown.toUcs4()) {
        const QString alone = QString::fromUcs4(&character, 1);
        if (!missing.contains(alone) && !hasAllGlyphs(alone, font))
            missing += alone;
    }
    return missing.isEmpty() ? u"(a combination)"_s : missing;
}

QStringList textsShown(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {label->text()};
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return {button->text()};
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return {plain->toPlainText()};
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return {rich->toPlainText()};
    QStringList texts;
    if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget)) {
        for (const QAction *action : widget->actions())
            texts << action->text();
    }
    return texts;
}

// Where a control draws, in its parent's coordinates: the text of a label as laid out in
// it, the indicator and the text of an option button or check box (with the spacing the
// style keeps between them after the text), the whole of a push button or a text box
// (their frames). Nothing for other widgets (group boxes, bars).
QList<QRect> inkOf(QWidget *widget)
{
    QList<QRect> ink;
    const auto textRect = [widget](const QRect &room, int flags, const QString &text) {
        return widget->fontMetrics().boundingRect(room, flags, text) & widget->rect();
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return ink;
        if (label->textFormat() == Qt::RichText) {
            ink << label->contentsRect();
        } else {
            const QRect room = labelRoom(label);
            int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            if (label->buddy())
                flags |= Qt::TextShowMnemonic;
            ink << textRect(room, flags, label->text());
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        if (radio || qobject_cast<QCheckBox *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle *style = button->style();
            ink << style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                               : QStyle::SE_CheckBoxIndicator,
                                         &option, button);
            const QRect room = style->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                           : QStyle::SE_CheckBoxContents,
                                                     &option, button);
            const Qt::Alignment alignment = QStyle::visualAlignment(
                button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
            // The caption keeps the room it keeps from its own indicator free after it.
            const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                         : QStyle::PM_CheckBoxLabelSpacing,
                                                   &option, button);
            const QRect caption =
                textRect(room, int(alignment) | Qt::TextShowMnemonic, button->text());
            if (!caption.isEmpty())
                ink << (button->isRightToLeft() ? caption.adjusted(-spacing, 0, 0, 0)
                                                : caption.adjusted(0, 0, spacing, 0));
        } else {
            ink << button->rect();
        }
    } else if (qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)) {
        ink << widget->rect();
    }
    for (QRect &rect : ink)
        rect.translate(widget->pos());
    ink.removeAll(QRect());
    return ink;
}

// Whether an opaque sibling in front of the widget covers the whole of it.
bool hiddenBehindSibling(const QWidget *widget)
{
    const QObjectList &siblings = widget->parentWidget()->children();
    for (qsizetype index = siblings.indexOf(widget) + 1; index < siblings.size(); ++index) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(index));
        if (sibling && !sibling->isHidden() && sibling->autoFillBackground() &&
            sibling->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

QString overlapFault(QWidget *first, QWidget *second)
{
    const QList<QRect> firstInk = inkOf(first);
    const QList<QRect> secondInk = inkOf(second);
    for (const QRect &one : firstInk) {
        for (const QRect &other : secondInk) {
            if (one.intersects(other)) {
                const QRect shared = one & other;
                return u"%1 \"%2\" and %3 \"%4\" share %5x%6 at (%7, %8)"_s
                    .arg(nameOf(first), textsShown(first).value(0).left(40), nameOf(second),
                         textsShown(second).value(0).left(40))
                    .arg(shared.width())
                    .arg(shared.height())
                    .arg(shared.x())
                    .arg(shared.y());
            }
        }
    }
    return QString();
}

// The lines a text is broken into at a width, in a font, as Qt's own line breaking does
// for a label (QPainter::drawText) and a text box alike.
QStringList wrappedLines(QString text, const QFont &font, QTextOption option, qreal width)
{
    text.replace(u'\n', QChar::LineSeparator);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The lines a word-wrapping label, or a text box, breaks a text into; one line for a
// control that does not wrap.
QStringList linesIn(const QWidget *control, const QString &text, bool bold)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (!label->wordWrap() || label->textFormat() == Qt::RichText)
            return {text};
        QTextOption option(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        option.setTextDirection(label->layoutDirection());
        return wrappedLines(text, label->font(), option, labelRoom(label).width());
    }
    const QTextDocument *document = nullptr;
    if (const auto *box = qobject_cast<const QTextEdit *>(control))
        document = box->document();
    else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        document = plain->document();
    const QTextLayout *shown = document ? document->begin().layout() : nullptr;
    if (!shown || shown->lineCount() == 0)
        return {text};
    // The width the box gives its lines, less the document's margins.
    QFont font = document->defaultFont();
    font.setBold(bold);
    return wrappedLines(text, font, document->defaultTextOption(), shown->lineAt(0).width());
}

// A letter of a katakana word, the long vowel mark included.
bool isKatakana(QChar c)
{
    return (c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c.unicode() == 0x30FC;
}

// Breaks a reader trips over in the lines of a paragraph: a line that holds a single letter
// (with the punctuation after it), a katakana word cut in two.
QStringList lineBreakFaults(const QWidget *control, const QStringList &lines)
{
    QStringList faults;
    const QString where =
        u"%1 \"%2\""_s.arg(nameOf(control), lines.isEmpty() ? QString() : lines[0].left(20));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        const auto letters =
            std::count_if(line.cbegin(), line.cend(), [](QChar c) { return c.isLetterOrNumber(); });
        if (lines.size() > 1 && letters == 1)
            faults << u"%1: line %2 holds a single letter, \"%3\""_s.arg(where).arg(index + 1).arg(
                line.trimmed());
        const QString &before = index > 0 ? lines[index - 1] : QString();
        if (!before.isEmpty() && !line.isEmpty() && isKatakana(before.back()) &&
            isKatakana(line.front()))
            faults << u"%1: a word cut between lines %2 and %3, \"%4/%5\""_s.arg(where)
                          .arg(index)
                          .arg(index + 1)
                          .arg(before.right(3), line.left(3));
    }
    return faults;
}

} // namespace

QStringList textBreakingBadly(const QWidget *control, const QString &text, bool bold)
{
    QStringList faults;
    for (const QString &paragraph : text.split(QChar::ParagraphSeparator))
        faults << lineBreakFaults(control, linesIn(control, paragraph, bold));
    return faults;
}

QStringList textsBreakingBadly(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : visibleControls(window)) {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            faults << textBreakingBadly(label, label->text());
            continue;
        }
        const QTextDocument *document = nullptr;
        if (auto *box = qobject_cast<QTextEdit *>(widget))
            document = box->document();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            document = plain->document();
        for (QTextBlock block = document ? document->begin() : QTextBlock(); block.isValid();
             block = block.next()) {
            QStringList lines;
            for (int index = 0; block.layout() && index < block.layout()->lineCount(); ++index) {
                const QTextLine line = block.layout()->lineAt(index);
                lines << block.text().mid(line.textStart(), line.textLength());
            }
            faults << lineBreakFaults(widget, lines);
        }
    }
    return faults;
}

QStringList textsNotFitting(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : visibleControls(window)) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            faults << labelFault(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            faults << buttonFault(button);
        else if (auto *bar = qobject_cast<QMenuBar *>(widget))
            faults << menuBarFaults(bar);
    }
    faults.removeAll(QString());
    return faults;
}

QStringList textsOverlapping(QWidget *window)
{
    QHash<QWidget *, QList<QWidget *>> byParent;
    for (QWidget *widget : visibleControls(window)) {
        if (!hiddenBehindSibling(widget))
            byParent[widget->parentWidget()] << widget;
    }
    QStringList faults;
    for (const QList<QWidget *> &siblings : std::as_const(byParent)) {
        for (qsizetype first = 0; first < siblings.size(); ++first) {
            for (qsizetype second = first + 1; second < siblings.size(); ++second)
                faults << overlapFault(siblings[first], siblings[second]);
        }
    }
    faults.removeAll(QString());
    return faults;
}

QStringList textsWithoutGlyphs(QWidget *window)
{
    QList<QWidget *> widgets = visibleControls(window);
    // Menus are windows of their own, shown only when opened.
    for (QMenu *menu : window->findChildren<QMenu *>())
        widgets << menu;
    QStringList faults;
    for (QWidget *widget : std::as_const(widgets)) {
        for (const QString &text : textsShown(widget)) {
            const QString missing = missingGlyphs(text, widget->font());
            if (!missing.isEmpty())
                faults << u"%1 \"%2\": no glyph for \"%3\" in %4"_s.arg(
                    nameOf(widget), text.left(40), missing, widget->font().family());
        }
    }
    return faults;
}
