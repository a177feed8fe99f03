// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "access/keyboardaccess.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>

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

// While a screen reader listens, Qt 6.4 hands each key press to it first and delivers the
// press when it answers, but runs the access key's shortcut at once. The menu bar then
// sees Alt go down and up after the shortcut, as if Alt had been tapped alone, and takes
// the focus (Orca said "File. menu bar." after Alt+B, and Enter opened the File menu).
// The Alt press and release that belong to a shortcut already run are not passed on.
class AltAfterShortcut : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut: {
            const QKeySequence keys = static_cast<QShortcutEvent *>(event)->key();
            m_altShortcutRan = !keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier);
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (m_altShortcutRan && key->key() == Qt::Key_Alt) {
                if (event->type() == QEvent::KeyRelease)
                    m_altShortcutRan = false;
                return true;
            }
            if (key->key() != Qt::Key_Alt && event->type() == QEvent::KeyPress &&
                !(key->modifiers() & Qt::AltModifier))
                m_altShortcutRan = false;
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_altShortcutRan = false;
};

class FocusDrawnOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace KeyboardAccess {

void keepAccessKeysOffTheMenuBar()
{
    static AltAfterShortcut *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new AltAfterShortcut(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void pressButtonsOnEnter(QWidget *window)
{
    auto *filter = new EnterPresses(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

void drawFocusFromTheStart(QWidget *window)
{
    window->installEventFilter(new FocusDrawnOnShow(window));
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
