// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

class QWidget;

// Offers the download page when the last reminder lies more than 14 days away
// from today, in either direction; remembers today's date in the settings store.
void updateReminder(QWidget *parent, const QDate &today = QDate::currentDate());
