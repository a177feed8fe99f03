// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/resultfiledialog.h"

#include "engine/settingsstore.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <utility>

namespace {

// Texts Qt's save dialog shows that Debian's Qt translations lack in most languages: the
// type of a folder, a link or a drive in the detail view. The program's own translations
// carry them, and Qt finds them there when its own have none.
[[maybe_unused]] constexpr const char *QtDialogTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

SaveFileChooser &currentChooser()
{
    static SaveFileChooser chooser = askForResultFile;
    return chooser;
}

struct FileType
{
    const char *extension;
    QString filter;
};

// The file types in the order the dialog offers them.
QList<FileType> fileTypes()
{
    return {{"rtf", QCoreApplication::translate("ResultFileDialog", "Rich Text Format (*.rtf)")},
            {"pdf", QCoreApplication::translate("ResultFileDialog", "PDF document (*.pdf)")},
            {"odt", QCoreApplication::translate("ResultFileDialog", "OpenDocument text (*.odt)")}};
}

} // namespace

QStringList resultFileExtensions()
{
    QStringList extensions;
    for (const FileType &type : fileTypes())
        extensions << QString::fromLatin1(type.extension);
    return extensions;
}

void prepareResultFileDialog(QFileDialog &dialog)
{
    dialog.setWindowTitle(
        QCoreApplication::translate("ResultFileDialog", "Save Your Rizuvizur Result ...."));
    // Qt's own dialog, so that the suffix is added before its overwrite check.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QList<FileType> types = fileTypes();
    QStringList filters;
    for (const FileType &type : types)
        filters << type.filter;
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.constFirst());
    dialog.setDefaultSuffix(QString::fromLatin1(types.constFirst().extension));
    // The dialog puts the new type's extension on a name typed with another; one typed
    // without gets it too.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, types](const QString &filter) {
                         for (const FileType &type : types) {
                             if (type.filter == filter)
                                 dialog.setDefaultSuffix(QString::fromLatin1(type.extension));
                         }
                     });
    dialog.selectFile(QString());
}

namespace {

QString extensionOfFilter(const QString &filter)
{
    for (const FileType &type : fileTypes()) {
        if (type.filter == filter)
            return QString::fromLatin1(type.extension);
    }
    return QString::fromLatin1(fileTypes().constFirst().extension);
}

} // namespace

ResultFileChoice askForResultFile(QWidget *parent)
{
    // The dialog reads Qt's settings as it opens and writes them as it closes.
    keepQtSettingsUsable();
    QFileDialog dialog(parent);
    prepareResultFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    return {files.constFirst(), extensionOfFilter(dialog.selectedNameFilter())};
}

ResultFileChoice chooseResultFile(QWidget *parent)
{
    return currentChooser()(parent);
}

ScopedSaveFileChooser::ScopedSaveFileChooser(SaveFileChooser chooser)
    : m_replaced(currentChooser(), std::move(chooser))
{
}
