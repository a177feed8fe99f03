// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/fixeddesign.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>

#include <algorithm>
#include <numeric>

namespace {

using FixedDesign::Control;

// How much the control must grow. A neededHeight of 0, or one below the current height, gives 0,
// so controls never shrink.
int extraHeight(const Control &control)
{
    return std::max(0, control.neededHeight - control.rect.height());
}

// How far the control above pushes the one that starts lower down.
int push(const Control &above, const QRect &lower)
{
    const QRect &rect = above.rect;
    // The lower control starts at or below this one's bottom edge, so it moves by the whole
    // growth: a 20-pixel label needing 32 pushes it 12.
    if (lower.top() >= rect.top() + rect.height())
        return extraHeight(above);
    // Otherwise the lower control starts within this one's rows. Only a text that overlaps it
    // across and runs past its top pushes it, by the overrun (frames never do): a label at top 10
    // needing 30 pushes one at top 25 by 15.
    const bool across = lower.left() <= rect.right() && rect.left() <= lower.right();
    return above.text && across ? std::max(0, rect.top() + above.neededHeight - lower.top()) : 0;
}

// The height the label's text needs, wrapped where the label wraps, with the label's
// frame and margins around it; 0 for a label without plain text.
int neededHeight(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    // Only plain text is measured. Pixmaps and text taken as rich report 0 and keep their height.
    if (!label || label->text().isEmpty() || !label->pixmap().isNull() ||
        label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return 0;
    const int margin = label->margin();
    const int indent = std::max(label->indent(), 0);
    const QRect room =
        label->contentsRect().adjusted(margin + indent, margin, -margin - indent, -margin);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const int text = label->fontMetrics().boundingRect(room, flags, label->text()).height();
    // The text's height plus the label's vertical frame and margins, taken as its current height
    // minus the room's.
    return text + label->height() - room.height();
}

void setHeight(QWidget *widget, int height)
{
    // Equal minimum and maximum mean a fixed height, which a plain resize could not change.
    if (widget->minimumHeight() == widget->maximumHeight())
        widget->setFixedHeight(height);
    else
        widget->resize(widget->width(), height);
}

// Fits the container's children, frames inside first; how much taller the container grows.
int growChildren(QWidget *container)
{
    const QList<QWidget *> children = FixedDesign::handPlacedChildren(container);
    QList<Control> design;
    for (QWidget *child : children) {
        // A hand-placing container is fitted first, and its own growth gives its needed height.
        // Setting text to false keeps it from pushing controls that start within its rows.
        if (FixedDesign::placesChildrenByHand(child))
            design.append({child->geometry(), child->height() + growChildren(child), false});
        else
            design.append({child->geometry(), neededHeight(child)});
    }
    const FixedDesign::Grown grown = FixedDesign::grownToTexts(design);
    for (qsizetype index = 0; index < children.size(); ++index) {
        QWidget *child = children[index];
        const QRect &rect = grown.rects[index];
        if (rect == child->geometry())
            continue;
        if (rect.height() != child->height())
            setHeight(child, rect.height());
        child->move(rect.topLeft());
    }
    return grown.growth;
}

} // namespace

namespace FixedDesign {

bool placesChildrenByHand(const QWidget *widget)
{
    const QMetaObject *type = widget->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           type == &QGroupBox::staticMetaObject;
}

QList<QWidget *> handPlacedChildren(const QWidget *container)
{
    const QLayout *layout = container->layout();
    QList<QWidget *> children;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Windows and layout-managed widgets are left out, because the design does not place them.
        if (!child->isWindow() && (!layout || layout->indexOf(child) < 0))
            children.append(child);
    }
    return children;
}

Grown grownToTexts(const QList<Control> &design)
{
    // From the top down: a control is pushed only by controls that start higher up.
    QList<qsizetype> order(design.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps design order among controls with equal tops, which never push one
    // another.
    std::stable_sort(order.begin(), order.end(), [&design](qsizetype first, qsizetype second) {
        return design[first].rect.top() < design[second].rect.top();
    });
    QList<int> shift(design.size(), 0);
    Grown grown;
    for (qsizetype lower = 0; lower < order.size(); ++lower) {
        const Control &control = design[order[lower]];
        int &moved = shift[order[lower]];
        for (qsizetype upper = 0; upper < lower; ++upper) {
            const Control &above = design[order[upper]];
            if (above.rect.top() < control.rect.top())
                moved = std::max(moved, shift[order[upper]] + push(above, control.rect));
        }
        // The furthest any lower edge moved: this control's shift plus its own extra height.
        grown.growth = std::max(grown.growth, moved + extraHeight(control));
    }
    for (qsizetype index = 0; index < design.size(); ++index) {
        const Control &control = design[index];
        grown.rects.append(
            control.rect.translated(0, shift[index]).adjusted(0, 0, 0, extraHeight(control)));
    }
    return grown;
}

void growToTexts(QWidget *container)
{
    // The children are fitted first, since the container's growth comes from theirs.
    const int growth = growChildren(container);
    if (growth > 0)
        setHeight(container, container->height() + growth);
}

} // namespace FixedDesign
