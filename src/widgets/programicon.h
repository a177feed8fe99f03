// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program's icon in the sizes windows show (16 to 64 pixels), for window icons and
// pictures.
QIcon programIcon();
