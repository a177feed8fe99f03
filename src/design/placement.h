// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QList>
#include <QMargins>
#include <QRect>

namespace Design {

// What the controls of a design hold, measured in their fonts, in pixels; the index is the
// control's in the design.
class Measures
{
public:
    virtual ~Measures() = default;
    // The size of its text, for a control sized to its text.
    virtual QSize textSize(qsizetype control) const = 0;
    // The height its text needs at this size, its margins included; 0 when it shows none.
    virtual int textHeight(qsizetype control, const QSize &size) const = 0;
    // How many pixels its caption lacks at this size (0 when it fits), for a row's button.
    virtual int captionShortfall(qsizetype control, const QSize &size) const = 0;
    // The percent of its designed height a Share-sized control shows.
    virtual int share(qsizetype /*control*/) const { return 100; }
};

// The room the surface has.
struct Room
{
    // The surface's size in pixels; an invalid size lays the design out at its own size.
    QSize size;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // How much wider the window is, frame included, than the surface (for outer-edge anchors).
    int outerExtraWidth = 0;
};

struct Placement
{
    // Per control, in its container's coordinates, in pixels, mirrored right to left.
    QList<QRect> rects;
    // Per control: false for one that lies under another that does not cover it whole.
    QList<bool> shown;
    // Per control: the margins that keep its text clear of the control over its far end.
    QList<QMargins> textMargins;
    // The design at its own size with every text fitted.
    QSize natural;
    // The least size at which the design is laid out without scrolling.
    QSize minimum;
    // The size the design is laid out at: the room, no less than the minimum where the
    // design scrolls.
    QSize content;
};

// Places the design in the room, in one pass: twips to pixels; controls sized to their
// texts; rows widened to their captions; labels grown to their texts' heights, what stands
// below moving down as far and containers growing with it; anchored controls following the
// room, shortened boxes taking what stands below them along; columns closing up; mirrored
// right to left; a control under another shown only where that one covers it.
Placement place(const Window &design, const Measures &measures, const Room &room);

// One control of a container for grownToTexts: where it stands and the height its text
// needs (0: no more than it has); text false for a frame, which draws its edges wherever its
// contents end.
struct Grow
{
    QRect rect;
    int neededHeight = 0;
    bool text = true;
};

struct Grown
{
    QList<QRect> rects;
    // How much taller the container grows.
    int growth = 0;
};

// The container's controls with room for every text: a control whose text needs more height
// grows to it, and what stands below it (from its lower edge down, across the whole width)
// moves down as far, keeping the gaps of the design. A text that runs past the top of a
// control starting lower down inside its own rows, and overlaps it across, pushes that
// control down as far as it runs in. A control moved moves what stands below it too. The
// container grows by the most any lower edge moved. A design whose texts fit stays as it is.
Grown grownToTexts(const QList<Grow> &controls);

} // namespace Design
