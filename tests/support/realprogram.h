// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// The built program running beside the test, with a settings folder of its own. Its
// first normal start writes the update reminder's date there, which shows that it got
// past the single-instance check and loaded the welcome window. The test target
// defines RDZ_PROGRAM_FILE as the program's path.
class RealProgram
{
public:
    explicit RealProgram(const QString &runtimeFolder = {},
                         const QString &platform = QStringLiteral("offscreen"),
                         const QString &programFile = QStringLiteral(RDZ_PROGRAM_FILE))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        if (!runtimeFolder.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(programFile);
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start();
    }
    ~RealProgram() { killHard(); }

    RealProgram(const RealProgram &) = delete;
    RealProgram &operator=(const RealProgram &) = delete;

    qint64 processId() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool waitForEnd(int timeoutMs) { return m_process.waitForFinished(timeoutMs); }
    bool endedWithSuccess() const
    {
        return m_process.state() == QProcess::NotRunning &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    // What a copy started while another runs writes on its standard error before it
    // shows its message.
    static constexpr const char *AlreadyRunning = "another copy is already running";

    // Waits until the program has written the text on its standard error.
    bool waitForError(const QByteArray &text, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            m_errors += m_process.readAllStandardError();
            if (m_errors.contains(text))
                return true;
            const qint64 left = timeoutMs - waited.elapsed();
            if (left <= 0 || !m_process.waitForReadyRead(int(left))) {
                m_errors += m_process.readAllStandardError();
                return m_errors.contains(text);
            }
        }
    }

    bool loadedWelcomeWindow() const
    {
        return QFile::exists(m_config.filePath(QStringLiteral("rodezizoviz/rodezizoviz.ini")));
    }
    void killHard()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QTemporaryDir m_config;
    QProcess m_process;
    QByteArray m_errors;
};
