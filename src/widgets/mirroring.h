// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

class QRect;
class QWidget;

// Windows laid out by hand to a design drawn left to right, shown in a right-to-left
// language: the design is mirrored, as Qt's layouts mirror what they place.
namespace Mirroring {

// Mirrors a container's hand-placed design when the container is laid out right to left:
// every child that no layout places moves to x' = parent width - x - width, and so do,
// one level down and further, the children of the plain containers among them (frames,
// group boxes, plain widgets). Compound controls (text boxes, buttons, menu bars) arrange
// their own parts and are left alone. Call once, when the design is built and the
// container has its width. Left to right, nothing changes.
void mirrorFixedDesign(QWidget *container);

// Places the widget in its parent at the design's rectangle, mirrored right to left: for
// what is placed again whenever the parent changes width.
void place(QWidget *widget, const QRect &design);

// Sizes the widget to its contents, keeping in place the edge its text starts from:
// the left one, or the right one right to left. For a widget of a design already mirrored.
void fitToContents(QWidget *widget);

} // namespace Mirroring
