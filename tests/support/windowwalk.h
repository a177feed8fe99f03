// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

class QWidget;

// What a walk through the program's windows shows besides them.
struct WalkExtras
{
    // The messages: "already running" from a second start, and a save that fails.
    bool messages = false;
    // Qt's own save dialog, made as the program makes it.
    bool saveDialog = true;
};

// Runs the program in the installed language through every window a user meets: the
// update reminder, the welcome window, the About box, the wizard at its first and last
// question, the frame with the result, the result document and (as asked) the save
// dialog and the messages, and lets look() see each while it is shown, under the name of
// the window ("update reminder", "welcome window", "About box", "wizard", "frame with the
// result", "result document", "save dialog", "already running", "save failed").
// Compiled into the tests that drive the whole program.
void walkThroughEveryWindow(const std::function<void(const QString &, QWidget *)> &look,
                            const WalkExtras &extras = {});
