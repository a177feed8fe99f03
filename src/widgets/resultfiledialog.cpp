// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/resultfiledialog.h"

#include "engine/settingsstore.h"
#include "engine/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>

#include <utility>

namespace {

SaveFileChooser &currentChooser()
{
    static SaveFileChooser chooser = askForResultFile;
    return chooser;
}

// Qt's file dialog remembers its last folder in Qt's own settings as it closes, and
// would wait for ever on a lock it cannot take there (the user's file not yet written).
// Where those settings cannot be written now, they go to the program's own folder.
void keepDialogSettingsWritable()
{
    const QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    if (settingsWritable(qtSettings))
        return;
    const QString fallback = privateCacheFolder();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       fallback.isEmpty() ? QDir::tempPath() : fallback);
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
    keepDialogSettingsWritable();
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
