// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// What assistive technology (a screen reader through AT-SPI) reads from the program's
// widgets beyond Qt's own interfaces: the program's plain top-level windows as windows,
// containers that leave out the children covered by a sibling, and boxes read as they
// appear. (The program's own widgets, link captions and option buttons, bring their
// interfaces with them.)
namespace Accessibility {

// Puts the program's interfaces in place; later calls do nothing. Qt keeps the first
// interface made for a widget, so this runs before any widget it covers is built.
void install();

// Leaves out of the container's children, as assistive technology reads them, every
// child that an opaque sibling in front covers whole or that lies wholly outside the
// container: it can be neither seen nor clicked. Also every child given to leaveOut.
void leaveOutCoveredChildren(QWidget *container);

// Leaves a decoration out of its container's children, for a container that leaves out
// its covered children: what it shows is said by another widget.
void leaveOut(QWidget *decoration);

// Has a screen reader read the box, its name and its texts, each time it shows, wherever
// the focus is: a box that appears by itself, not at the user's step. Call it before the
// box is shown.
void readAsNotification(QWidget *box);

// Has a screen reader read the focused widget again, with what it says now, as if the
// focus had just come to it. Does nothing while no assistive technology listens.
void readFocusAgain(QWidget *focused);

} // namespace Accessibility
