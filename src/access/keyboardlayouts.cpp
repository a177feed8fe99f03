// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "access/keyboardlayouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <mutex>

namespace {

// The layouts read so far, each compiled once from the system's XKB data (a few
// milliseconds), at the first key that needs it.
class Keymaps
{
public:
    ~Keymaps()
    {
        for (xkb_keymap *keymap : std::as_const(m_keymaps))
            xkb_keymap_unref(keymap);
        if (m_context)
            xkb_context_unref(m_context);
    }

    // The layout's keymap, or null when the layout is unknown or there is no XKB data.
    xkb_keymap *keymap(const QString &layout)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_keymaps.constFind(layout); found != m_keymaps.cend())
            return *found;
        if (!m_context)
            m_context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        xkb_keymap *keymap = nullptr;
        if (m_context) {
            const QByteArray name = layout.toLatin1();
            const xkb_rule_names names{nullptr, nullptr, name.constData(), nullptr, nullptr};
            keymap = xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        }
        m_keymaps.insert(layout, keymap);
        return keymap;
    }

private:
    std::mutex m_mutex;
    xkb_context *m_context = nullptr;
    QHash<QString, xkb_keymap *> m_keymaps;
};

Keymaps &keymaps()
{
    static Keymaps read;
    return read;
}

void addMnemonic(QList<QKeyCombination> &keys, const QString &text,
                 std::initializer_list<Qt::KeyboardModifiers> modifiers)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (mnemonic.isEmpty())
        return;
    for (const Qt::KeyboardModifiers modifier : modifiers)
        keys.append(QKeyCombination(modifier, mnemonic[0].key()));
}

// The letter keys that do something in the widget's window: its shortcuts, its access
// keys; in an open menu, the letters of its entries, alone or with Alt.
QList<QKeyCombination> letterKeys(const QWidget *widget)
{
    QList<QKeyCombination> keys;
    const QWidget *window = widget->window();
    if (const auto *menu = qobject_cast<const QMenu *>(window)) {
        for (const QAction *action : menu->actions()) {
            if (action->isVisible() && action->isEnabled())
                addMnemonic(keys, action->text(), {Qt::NoModifier, Qt::AltModifier});
        }
        return keys;
    }
    for (const QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        if (!shortcut->isEnabled())
            continue;
        for (const QKeySequence &sequence : shortcut->keys()) {
            if (sequence.count() == 1)
                keys.append(sequence[0]);
        }
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled())
            addMnemonic(keys, button->text(), {Qt::AltModifier});
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() && label->isVisible())
            addMnemonic(keys, label->text(), {Qt::AltModifier});
    }
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            if (action->isVisible() && action->isEnabled())
                addMnemonic(keys, action->text(), {Qt::AltModifier});
        }
    }
    return keys;
}

// The letter a key press typed, lower case, or a null character.
QChar typedLetter(const QKeyEvent &press)
{
    const QString text = press.text();
    if (text.size() == 1 && text.front().isLetter())
        return text.front().toLower();
    const int key = press.key();
    if (key > 0 && key < 0x10000 && QChar(char16_t(key)).isLetter())
        return QChar(char16_t(key)).toLower();
    return {};
}

// A letter key pressed where the active layout types a letter of another script than the
// language's key there is handed on as the language's letter: the window's shortcuts and
// access keys then take it as they take that letter typed. Only keys that would otherwise
// do nothing get here: a shortcut or access key of the letter typed has taken its key
// before.
class KeyPlaces : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_handingOn || !watched->isWidgetType())
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers != Qt::NoModifier && modifiers != Qt::AltModifier) ||
            press->nativeScanCode() == 0)
            return false;
        const QList<QChar> letters = KeyboardLayouts::lettersOfKeyPlace(
            typedLetter(*press), press->nativeScanCode(), KeyboardLayouts::layoutFor(QLocale()));
        if (letters.isEmpty())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // A text box types the letter it gets.
        if (modifiers == Qt::NoModifier && widget->testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        const QList<QKeyCombination> keys = letterKeys(widget);
        for (const QChar letter : letters) {
            const QKeyCombination combination(modifiers, Qt::Key(letter.toUpper().unicode()));
            if (!keys.contains(combination))
                continue;
            // Sent, not posted: a key press that does not come from the window system goes
            // to the shortcuts first, as a typed one does.
            QKeyEvent standIn(QEvent::KeyPress, combination.key(), press->modifiers(),
                              QString(letter), press->isAutoRepeat(), press->count());
            m_handingOn = true;
            QCoreApplication::sendEvent(widget, &standIn);
            m_handingOn = false;
            return true;
        }
        return false;
    }

private:
    bool m_handingOn = false;
};

} // namespace

namespace KeyboardLayouts {

QString layoutFor(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return QStringLiteral("ara");
    case QLocale::Chinese:
        return QStringLiteral("cn");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::Italian:
        return QStringLiteral("it");
    case QLocale::Japanese:
        return QStringLiteral("jp");
    case QLocale::Polish:
        return QStringLiteral("pl");
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Brazil ? QStringLiteral("br") : QStringLiteral("pt");
    case QLocale::Russian:
        return QStringLiteral("ru");
    case QLocale::Spanish:
        return QStringLiteral("es");
    default:
        // English, and Dutch, typed on the US layout in the Netherlands.
        return QStringLiteral("us");
    }
}

QChar letterOn(const QString &layout, quint32 keyCode)
{
    xkb_keymap *keymap = keymaps().keymap(layout);
    if (!keymap || keyCode < xkb_keymap_min_keycode(keymap) ||
        keyCode > xkb_keymap_max_keycode(keymap))
        return {};
    const xkb_keysym_t *symbols = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keyCode, 0, 0, &symbols) != 1)
        return {};
    const char32_t character = xkb_keysym_to_utf32(symbols[0]);
    if (character == 0 || character > 0xFFFF)
        return {};
    const QChar letter{char16_t(character)};
    return letter.isLetter() ? letter.toLower() : QChar();
}

QList<QChar> lettersOfKeyPlace(QChar typed, quint32 keyCode, const QString &languageLayout)
{
    QList<QChar> letters;
    if (!typed.isLetter())
        return letters;
    for (const QString &layout : {languageLayout, QStringLiteral("us")}) {
        const QChar letter = letterOn(layout, keyCode);
        if (!letter.isNull() && letter.script() != typed.script() && !letters.contains(letter))
            letters.append(letter);
    }
    return letters;
}

void followKeyPlaces()
{
    static KeyPlaces *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new KeyPlaces(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace KeyboardLayouts
