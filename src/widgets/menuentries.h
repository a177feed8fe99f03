// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeyCombination>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// Menu entries carrying their designed names, and the ones that open a page of
// the maker's website.
namespace MenuEntries {

QAction *add(QMenu *menu, const QString &name, const QString &caption);
QAction *addPage(QMenu *menu, const QString &name, const QString &caption, const QString &pageKey);
void addSeparator(QMenu *menu, const QString &name);

// The "&Help" menu of the welcome window and the frame: the three page entries with their
// separators; the window adds its own "&About Software" entry last (addAbout).
QMenu *addHelpMenu(QMenuBar *bar);

// The "&About Software" entry that ends a Help menu; F1 chooses it.
QAction *addAbout(QMenu *help);

// The standard keys of the commands that have one, besides their access keys.
inline constexpr QKeyCombination SaveKey = Qt::CTRL | Qt::Key_S;
inline constexpr QKeyCombination PrintKey = Qt::CTRL | Qt::Key_P;
inline constexpr QKeyCombination ExitKey = Qt::CTRL | Qt::Key_Q;

// The top-level "&Donate" entry, which opens the donation page.
void addDonate(QMenuBar *bar);
// The last top-level entry, "Make Money &Online": shown greyed, never choosable.
void addMakeMoney(QMenuBar *bar);

} // namespace MenuEntries
