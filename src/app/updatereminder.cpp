// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/updatereminder.h"

#include "engine/settingsstore.h"
#include "widgets/messagebox.h"
#include "widgets/webpage.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const int QuietDays = 14;

QString lastReminderKey()
{
    return QStringLiteral("Settings/LastReminder");
}

void storeReminderDate(QSettings &settings, const QDate &day)
{
    // Settings that cannot be written now are left as they are: the reminder simply
    // comes again.
    if (!settingsWritable(settings))
        return;
    // ISO form, so a change of the user's locale cannot make the stored date unreadable.
    settings.setValue(lastReminderKey(), day.toString(Qt::ISODate));
    settings.sync();
}

bool userWantsUpdateCheck(QWidget *parent)
{
    // The welcome window asks while it loads, before it has a place on the screen: a box
    // centred over it would land in a corner, so it is centred on the screen instead.
    QWidget *over = parent && parent->isVisible() ? parent : nullptr;
    return MessageBox::information(
               over,
               QCoreApplication::translate("UpdateReminder",
                                           "There maybe an update to this software available") +
                   QChar(u'\r') +
                   QCoreApplication::translate("UpdateReminder",
                                               "Do you want to check for an update?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace

void updateReminder(QWidget *parent, const QDate &today)
{
    QSettings settings = settingsStore();
    const QString stored = settings.value(lastReminderKey()).toString();
    if (stored.isEmpty()) {
        storeReminderDate(settings, today);
        return;
    }
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days >= -QuietDays && days <= QuietDays)
        return;
    const bool check = userWantsUpdateCheck(parent);
    storeReminderDate(settings, today);
    if (check)
        openWebPage(QStringLiteral("download-web-page"));
}
