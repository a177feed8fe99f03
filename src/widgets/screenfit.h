// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Windows laid out to a fixed size on screens too small for that size.
namespace ScreenFit {

// Keeps every control of the window reachable on the screen it opens on. Where the
// screen's available area holds the window's fixed size (and a title bar above it),
// nothing changes. Otherwise the window's content (a main window's central widget) moves
// into a scroll area, the window takes the largest size the area holds, within it, and
// Tab scrolls to the control it reaches. Call once the window's content is built.
void fitFixedDesign(QWidget *window);

} // namespace ScreenFit
