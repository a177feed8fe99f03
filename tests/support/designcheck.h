// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Checks a control against its design: shown, at its place in twips, with its caption
// (the designer's text) as its shown text and accessible name (spoken, when given, is
// the name instead). Fails the running test and returns false.
[[nodiscard]] bool verifyAsDesigned(QWidget *widget, const QString &caption, const QRect &twips,
                                    const QString &spoken = QString());
