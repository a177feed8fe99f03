// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFlags>
#include <QList>
#include <QMargins>
#include <QRect>

// A window's hand-placed design as data: where each control stands, in twips, and how it
// follows its text, its container and the room its screen gives. DesignLayout places a
// window's controls from it; place() is the computation, without widgets.
namespace Design {

enum class Sizing : quint8
{
    // The designed rectangle; a text that needs more height grows it, and what stands below
    // moves down as far.
    Designed,
    // Sized to its text, from the corner the text starts at.
    Text,
    // Sized to its text, centred on the designed rectangle and never narrower than it.
    TextCentred,
    // Rises from its designed lower edge by a share (a percent) of its designed height: a bar
    // of a chart.
    Share,
};

// The edges of a control that keep their distance to the same edges of its container when
// the container is wider or narrower, taller or shorter than designed. None: it stays
// where it is designed. Left and Right: it stretches; Right alone: it moves with that edge;
// Top and Bottom: it stretches, and what stands below it moves with its lower edge.
enum Edge : quint8
{
    Left = 0x1,
    Top = 0x2,
    Right = 0x4,
    Bottom = 0x8,
};
Q_DECLARE_FLAGS(Edges, Edge)

// How a control's place closes up, in proportion, when its container is narrower than
// designed: the columns of a chart, beside what keeps to the right edge.
enum class Squeeze : quint8
{
    None,
    // Its left edge moves in proportion; its width stays.
    Place,
    // Both edges move in proportion (a line under the columns).
    Span,
};

struct Control
{
    // The widget's object name.
    const char *name = nullptr;
    // Left, top, width and height in twips, in its container.
    QRect twips;
    // The control of the same design that holds it; none: the window's own surface.
    const char *in = nullptr;
    Sizing sizing = Sizing::Designed;
    Edges anchors = {};
    // With Top and Bottom anchors: the distance kept to the container's lower edge, in
    // twips, instead of the designed one.
    int bottomGap = -1;
    // With Top and Bottom anchors: the least height it keeps, in twips, when the room is short.
    int minimumHeight = 0;
    // Push buttons or options side by side, left to right, that share a row number above 0:
    // one whose caption needs more room widens to the left and pushes those before it to the
    // left as far; the row keeps its right edge and its gaps.
    int row = 0;
    Squeeze squeeze = Squeeze::None;
    // The control it lies under, in the same container: it is shown only while that one
    // covers it whole, so no part of it ever shows past that control's edge.
    const char *under = nullptr;
    // A control of the same container lying over its far end: its text ends where that one
    // begins.
    const char *clearOf = nullptr;
    // With a Right anchor: the distance is kept to the window's outer edge, its frame
    // included, rather than to the container's.
    bool outerEdge = false;
};

// How a window gets its size.
enum class Fit : quint8
{
    // Of the design's size, grown to its texts, as far as its screen holds it (title bar
    // included); beyond that its content scrolls.
    Fixed,
    // Of the size it is given (a main window's area, a document in a frame); the anchored
    // controls follow it.
    Given,
};

// Where a window of a fixed design opens.
enum class Opening : quint8
{
    // Where the platform puts it (a dialog over its opener), kept inside the screen.
    AsPlaced,
    // Centred on its screen's available area.
    Centred,
    // Its design area centred on the screen, what the window adds (a menu bar) above it.
    DesignCentred,
};

struct Window
{
    // The designed size of the surface that holds the controls, in twips.
    QSize twips;
    QList<Control> controls;
    Fit fit = Fit::Fixed;
    Opening opening = Opening::AsPlaced;
    // Whether the content scrolls as a whole where the room is less than it needs; otherwise
    // it is cut at the edges.
    bool scrolls = true;
};

// The index of the control with this name, -1 when the design has none.
qsizetype indexOf(const Window &design, const char *name);

} // namespace Design

Q_DECLARE_OPERATORS_FOR_FLAGS(Design::Edges)
