// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>

class QAbstractScrollArea;
class QWidget;

// Keys a desktop user expects beyond what Qt's widgets do by themselves.
namespace KeyboardAccess {

// Enter and Return press the focused push button of the window, as Space does (Qt does
// so only for the default buttons of dialogs). Covers the buttons the window holds now.
void pressButtonsOnEnter(QWidget *window);

// The window's focus is drawn from the start, at every showing, as Qt draws it once the
// user moved it by key (Qt forgets that at each showing of the window).
void drawFocusFromTheStart(QWidget *window);

// Puts the widgets in this order for Tab.
void setTabOrder(std::initializer_list<QWidget *> widgets);

// Ctrl+Tab and F6 take the focus from the text box to the next control, Ctrl+Shift+Tab
// and Shift+F6 to the previous one, as Tab and Shift+Tab do from a box where Tab does
// not type.
void leaveTextBoxByKeys(QAbstractScrollArea *box);

// An access key (Alt with a letter) leaves the menu bar alone when the key presses
// arrive late, as they do while a screen reader listens. Installed once on the application.
void keepAccessKeysOffTheMenuBar();

} // namespace KeyboardAccess
