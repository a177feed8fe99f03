// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QDialog>

// The About box: the program's name, version and description, with two links to
// the maker's website. Opened modally over the window it was called from.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *opener = nullptr);

    // Where its controls stand.
    static const Design::Window &design();

private:
    void buildTexts();
    void buildLinks();
    void buildLineAndButton();
};
