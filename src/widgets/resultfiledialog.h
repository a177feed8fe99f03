// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QScopedValueRollback>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// Asks the user where to save the result document: the chosen path, or an empty
// text when the user cancelled.
using SaveFileChooser = std::function<QString(QWidget *parent)>;

// Sets up Qt's own save dialog for the result document: its title, the RTF filter,
// "rtf" appended to a name typed without extension (before the overwrite prompt
// looks at it, so the prompt checks the final name), and an empty name box.
void prepareResultFileDialog(QFileDialog &dialog);

// The prepared dialog, shown modally over parent.
QString askForResultFile(QWidget *parent);

// The chooser the result document window asks: askForResultFile unless replaced.
QString chooseResultFile(QWidget *parent);

// Puts another chooser in place for as long as it lives (tests script the answer).
class ScopedSaveFileChooser
{
public:
    explicit ScopedSaveFileChooser(SaveFileChooser chooser);

private:
    QScopedValueRollback<SaveFileChooser> m_replaced;
};
