// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "history/resultstore.h"

class QSqlError;

// What an error of SQLite means for the history.
StoreStatus statusOfError(const QSqlError &error);
