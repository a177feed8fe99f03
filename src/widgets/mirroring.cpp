// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/mirroring.h"

#include "widgets/fixeddesign.h"

#include <QLayout>
#include <QStyle>
#include <QWidget>

namespace {

void mirrorChildren(QWidget *container)
{
    const QLayout *layout = container->layout();
    // Only direct children are taken here; deeper levels come through the recursion below, so each
    // widget moves once, within its own parent.
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child window is placed on the screen, not in this container, so mirroring it here
        // would misplace it.
        if (child->isWindow())
            continue;
        // A child that a layout manages is already mirrored by that layout.
        if (!layout || layout->indexOf(child) < 0)
            Mirroring::place(child, child->geometry());
        if (FixedDesign::placesChildrenByHand(child))
            mirrorChildren(child);
    }
}

} // namespace

namespace Mirroring {

void mirrorFixedDesign(QWidget *container)
{
    if (container->layoutDirection() == Qt::RightToLeft)
        mirrorChildren(container);
}

void place(QWidget *widget, const QRect &design)
{
    const QWidget *parent = widget->parentWidget();
    // visualRect flips the rectangle within the parent: a parent 400 wide, design x 10 and width
    // 100, gives x 290. Left to right, the design is returned unchanged.
    widget->setGeometry(
        parent ? QStyle::visualRect(widget->layoutDirection(), parent->rect(), design) : design);
}

void fitToContents(QWidget *widget)
{
    const QRect before = widget->geometry();
    widget->adjustSize();
    // Keeps the right edge. For example, x 200 and width 100 give right 299; with a new width of
    // 60 the widget moves to x 240.
    if (widget->layoutDirection() == Qt::RightToLeft)
        widget->move(before.right() + 1 - widget->width(), widget->y());
}

} // namespace Mirroring
