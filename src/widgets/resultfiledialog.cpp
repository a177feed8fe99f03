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

} // namespace

void prepareResultFileDialog(QFileDialog &dialog)
{
    dialog.setWindowTitle(
        QCoreApplication::translate("ResultFileDialog", "Save Your Rizuvizur Result ...."));
    // Qt's own dialog, so that the suffix is added before its overwrite check.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(
        QCoreApplication::translate("ResultFileDialog", "Rich Text Format (*.rtf)"));
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    dialog.selectFile(QString());
}

QString askForResultFile(QWidget *parent)
{
    // The dialog reads Qt's settings as it opens and writes them as it closes.
    keepQtSettingsUsable();
    QFileDialog dialog(parent);
    prepareResultFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

QString chooseResultFile(QWidget *parent)
{
    return currentChooser()(parent);
}

ScopedSaveFileChooser::ScopedSaveFileChooser(SaveFileChooser chooser)
    : m_replaced(currentChooser(), std::move(chooser))
{
}
