// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QScopedValueRollback>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QFileDialog;
class QWidget;

// Where the user chose to save the result document, and the extension of the file type
// chosen in the dialog ("rtf", "pdf", "odt"). An empty path: the user cancelled.
struct ResultFileChoice
{
    // A path alone: an RTF file, unless its extension says otherwise.
    ResultFileChoice(QString chosenPath = {}, QString chosenFilter = QStringLiteral("rtf"))
        : path(std::move(chosenPath)), filterExtension(std::move(chosenFilter))
    {
    }
    QString path;
    QString filterExtension;
};

// Asks the user where to save the result document.
using SaveFileChooser = std::function<ResultFileChoice(QWidget *parent)>;

// The file types the dialog offers, RTF first: each one's extension.
QStringList resultFileExtensions();

// Sets up Qt's own save dialog for the result document: its title, the filters of the
// file types (RTF chosen), the chosen type's extension appended to a name typed without
// one (before the overwrite prompt looks at it, so the prompt checks the final name), and
// an empty name box.
void prepareResultFileDialog(QFileDialog &dialog);

// The prepared dialog, shown modally over parent.
ResultFileChoice askForResultFile(QWidget *parent);

// The chooser the result document window asks: askForResultFile unless replaced.
ResultFileChoice chooseResultFile(QWidget *parent);

// Puts another chooser in place for as long as it lives (tests script the answer).
class ScopedSaveFileChooser
{
public:
    explicit ScopedSaveFileChooser(SaveFileChooser chooser);

private:
    QScopedValueRollback<SaveFileChooser> m_replaced;
};
