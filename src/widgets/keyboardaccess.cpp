// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/keyboardaccess.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        // Holding the key down presses the button once.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

namespace KeyboardAccess {

void pressButtonsOnEnter(QWidget *window)
{
    auto *filter = new EnterPresses(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

void setTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void leaveTextBoxByKeys(QAbstractScrollArea *box)
{
    // Shortcuts of the box rather than key handling: they come before everything that
    // watches key presses (a document area takes Ctrl+Tab for its own windows).
    const auto tabFrom = [box](bool forward) {
        // The box handles the plain Tab as it handles one typed.
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(box, &tab);
    };
    const struct
    {
        QKeyCombination keys;
        bool forward;
    } moves[] = {
        {Qt::CTRL | Qt::Key_Tab, true},
        {Qt::Key_F6, true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false},
        {Qt::SHIFT | Qt::Key_F6, false},
    };
    for (const auto &move : moves) {
        auto *shortcut = new QShortcut(move.keys, box);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, box,
                         [tabFrom, forward = move.forward] { tabFrom(forward); });
    }
}

} // namespace KeyboardAccess
