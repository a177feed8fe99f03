// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Windows whose controls the program places by hand, at the rectangles of a design drawn
// for English, that must still hold their texts in fonts with taller lines.
namespace FixedDesign {

// Containers whose children the program places itself (plain widgets, frames, group
// boxes); any other widget's children are parts it arranges on its own.
bool placesChildrenByHand(const QWidget *widget);

// The container's children that it places by hand: those that are no window of their own
// and that no layout of the container manages.
QList<QWidget *> handPlacedChildren(const QWidget *container);

// One control of a design: where it stands, and the height it needs (0 for a control
// that needs no more than it has): the height of its text, or of a frame's grown contents.
struct Control
{
    QRect rect;
    int neededHeight = 0;
    // Whether it draws a text from its top down to the height it needs (a frame draws
    // its edges, wherever its contents end).
    bool text = true;
};

struct Grown
{
    // The controls' rectangles, in the design's order.
    QList<QRect> rects;
    // How much taller the container grows.
    int growth = 0;
};

// The design with room for every text: a control whose text needs more height grows to
// it, and what stands below it (from its lower edge down, across the whole width) moves
// down as far, keeping the gaps of the design. A text that runs past the top of a control
// that starts lower down inside its own control's rows, and overlaps it across, pushes
// that control down as far as it runs in. A control moved moves what stands below it too. The
// container grows by the most any lower edge moved. A design whose texts fit stays as it is.
Grown grownToTexts(const QList<Control> &design);

// Gives every label of the container's hand-placed design the height its text needs in
// the label's font, as grownToTexts does, in the frames and group boxes inside it too (a
// frame grows with its contents and moves what stands below it); the container grows by
// as much (its fixed height too). Call once, when the design is built with its texts and
// before it is mirrored. Nothing changes where the texts fit.
void growToTexts(QWidget *container);

} // namespace FixedDesign
