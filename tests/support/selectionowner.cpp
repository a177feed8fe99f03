// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "selectionowner.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

// Marks the child started by start(); only exactly this option followed by a file path makes a
// process the owner.
const char OwnerOption[] = "--own-selection";

} // namespace

SelectionOwner::~SelectionOwner()
{
    // Kill comes first because the owner's event loop never ends by itself; it also ends an owner
    // stopped by hang().
    m_process.kill();
    m_process.waitForFinished();
}

bool SelectionOwner::start(const QString &text)
{
    if (!m_folder.isValid())
        return false;
    const QString path = m_folder.filePath(QStringLiteral("offered.txt"));
    QFile file(path);
    // The text travels through a file, so it reaches the child as UTF-8 bytes whatever characters
    // it holds.
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(OwnerOption), path});
    // The child prints ready only after setting both clipboard and selection, so that line within
    // 20 seconds shows it owns both.
    return m_process.waitForReadyRead(20000) && m_process.readAll().startsWith("ready");
}

bool SelectionOwner::hang()
{
    return m_process.processId() > 0 && kill(pid_t(m_process.processId()), SIGSTOP) == 0;
}

int runSelectionOwnerIfAsked(int argc, char **argv)
{
    if (argc != 3 || qstrcmp(argv[1], OwnerOption) != 0)
        return -1;
    QApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QString text = QString::fromUtf8(file.readAll());
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
