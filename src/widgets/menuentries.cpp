// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/menuentries.h"

#include "widgets/webpage.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Connected with the action as context, so the connection goes when the action is deleted. The
// page key is copied into the lambda and only looked up by openWebPage when the entry is chosen.
void opensPage(QAction *action, const QString &pageKey)
{
    QObject::connect(action, &QAction::triggered, action, [pageKey] { openWebPage(pageKey); });
}

} // namespace

namespace MenuEntries {

// The object name is the designed name, by which findChild finds the entry. A single "&" in the
// caption marks the access key, as in any Qt menu.
QAction *add(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(name);
    return entry;
}

QAction *addPage(QMenu *menu, const QString &name, const QString &caption, const QString &pageKey)
{
    QAction *entry = add(menu, name, caption);
    opensPage(entry, pageKey);
    return entry;
}

// Separators are actions too, and naming them lets them be found like the other entries.
void addSeparator(QMenu *menu, const QString &name)
{
    menu->addSeparator()->setObjectName(name);
}

// Entries show in the order they are added. The menu ends on a separator so that the entry
// addAbout adds later sits after it.
QMenu *addHelpMenu(QMenuBar *bar)
{
    QMenu *help = bar->addMenu(QCoreApplication::translate("MenuEntries", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPage(help, QStringLiteral("mnuOnline"),
            QCoreApplication::translate("MenuEntries", "&Online Help"),
            QStringLiteral("help-web-page"));
    addPage(help, QStringLiteral("mnuVisit"),
            QCoreApplication::translate("MenuEntries", "&Visit Us Online"),
            QStringLiteral("home-page"));
    addSeparator(help, QStringLiteral("mnuHelpSep1"));
    addPage(help, QStringLiteral("mnuUpdate"),
            QCoreApplication::translate("MenuEntries", "Check for Software &Update"),
            QStringLiteral("download-web-page"));
    addSeparator(help, QStringLiteral("mnuHelpSep2"));
    return help;
}

QAction *addAbout(QMenu *help)
{
    QAction *about = add(help, QStringLiteral("mnuAbout"),
                         QCoreApplication::translate("MenuEntries", "&About Software"));
    about->setShortcut(Qt::Key_F1);
    return about;
}

void addDonate(QMenuBar *bar)
{
    // QMenuBar::addAction puts a clickable entry straight on the bar, with no menu to open.
    QAction *donate = bar->addAction(QCoreApplication::translate("MenuEntries", "&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    opensPage(donate, QStringLiteral("donate"));
}

void addMakeMoney(QMenuBar *bar)
{
    QAction *makeMoney =
        bar->addAction(QCoreApplication::translate("MenuEntries", "Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    // It is disabled and connected to nothing, so choosing it can do nothing.
    makeMoney->setEnabled(false);
}

} // namespace MenuEntries
