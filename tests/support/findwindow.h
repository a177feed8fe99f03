// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QWidget>

// The open window of type T as a user finds it: a shown top-level window, or one inside a
// shown top-level window (the result inside its frame); null when there is none. A closed
// window is hidden until its deferred delete and no longer counts.
template <typename T> T *findWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *found = qobject_cast<T *>(window); found && found->isVisible())
            return found;
    }
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        if (auto *found = window->findChild<T *>(); found && !found->isHidden())
            return found;
    }
    return nullptr;
}
