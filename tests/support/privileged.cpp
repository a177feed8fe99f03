// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "privileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <optional>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Set in the child's environment, so the child runs the case directly instead of starting another
// namespace.
const char *const InsideVariable = "RDZ_CASE_NAMESPACE";
const int ChildTimeout = 240000;

QStringList unshareArguments(NamespaceIds ids)
{
    // --map-root-user maps this user to root in a new user namespace and --mount gives it its own
    // mounts; --map-auto maps subordinate ids as well; "--" ends unshare's options.
    QStringList arguments{u"--user"_s, u"--map-root-user"_s, u"--mount"_s};
    if (ids == NamespaceIds::Subordinate)
        arguments << u"--map-auto"_s;
    return arguments << u"--"_s;
}

QString userName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : u"this user"_s;
}

// Empty when such a namespace can be made here, else why not (asked once per kind).
QString namespaceTrouble(NamespaceIds ids)
{
    // One cached answer per kind for the process's lifetime: index 0 for Own, 1 for Subordinate;
    // an empty string means the namespace can be made.
    static std::optional<QString> known[2];
    std::optional<QString> &trouble = known[ids == NamespaceIds::Own ? 0 : 1];
    if (trouble)
        return *trouble;
    QString error;
    const QStringList arguments = unshareArguments(ids) << u"true"_s;
    // Probes by running "true" in such a namespace; runCommand gives -1 when unshare did not run
    // or finish.
    if (runCommand(u"unshare"_s, arguments, &error) == 0) {
        trouble = QString();
        return *trouble;
    }
    QString why = u"no user namespace can be made here (unshare "_s + arguments.join(u' ') +
                  u"): "_s +
                  (error.trimmed().isEmpty() ? u"unshare did not run"_s : error.trimmed());
    if (ids == NamespaceIds::Subordinate)
        why += u"; a second user needs root, or newuidmap (Debian package uidmap) and ids for "_s +
               userName() + u" in /etc/subuid and /etc/subgid"_s;
    trouble = why;
    return why;
}

} // namespace

bool insideCaseNamespace()
{
    return qEnvironmentVariableIsSet(InsideVariable);
}

CaseRun runCaseInNamespace(NamespaceIds ids)
{
    const bool root = geteuid() == 0;
    // In the child, or as root asking for subordinate ids, the case runs in this process without
    // any probe.
    if (insideCaseNamespace() || (ids == NamespaceIds::Subordinate && root))
        return {CaseRun::HereInstead, {}};
    const QString trouble = namespaceTrouble(ids);
    if (!trouble.isEmpty())
        return {root ? CaseRun::HereInstead : CaseRun::Skipped, trouble};

    // The child runs just this case, as "function" or "function:tag" for a data row.
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        testCase += u':' + QString::fromUtf8(tag);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(InsideVariable), u"1"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList arguments = unshareArguments(ids)
                                  << QCoreApplication::applicationFilePath() << testCase;
    child.start(u"unshare"_s, arguments);
    const bool ended = child.waitForFinished(ChildTimeout);
    // After 240 s the child is killed and waited for, so it does not outlive the test.
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    // The child runs initTestCase, the case and cleanupTestCase; none may fail or skip.
    static const QRegularExpression passed(u"Totals: [1-9][0-9]* passed, 0 failed, 0 skipped"_s);
    const bool good = ended && child.exitStatus() == QProcess::NormalExit &&
                      child.exitCode() == 0 && output.contains(passed);
    return {good ? CaseRun::Passed : CaseRun::Failed,
            u"run in a user namespace (unshare "_s + arguments.join(u' ') +
                (ended ? u")"_s : u"), stopped after %1 s"_s.arg(ChildTimeout / 1000)) + u":\n"_s +
                output};
}

int runCommand(const QString &program, const QStringList &arguments, QString *errorOutput)
{
    QProcess process;
    process.start(program, arguments);
    // -1 when the program did not start, ran past 30 s or crashed; standard error is read only
    // after a normal end.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errorOutput)
        *errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitCode();
}

bool TinyMount::mountTmpfs(const QString &folder, const QString &size)
{
    if (!QDir().mkpath(folder))
        return false;
    // The target is kept for makeReadOnly and unmount.
    m_target = folder;
    return check(runCommand(u"mount"_s,
                            {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size="_s + size, u"tmpfs"_s, folder},
                            &m_error));
}

bool TinyMount::bindFile(const QString &file)
{
    m_target = file;
    // Binding the file onto itself makes it a mount point of its own, which makeReadOnly can then
    // remount.
    return check(runCommand(u"mount"_s, {u"--bind"_s, file, file}, &m_error));
}

// Makes the mount point read-only (a bind remount), which a namespace's root may do
// as well as the machine's.
bool TinyMount::makeReadOnly()
{
    return check(runCommand(u"mount"_s, {u"-o"_s, u"remount,ro,bind"_s, m_target}, &m_error));
}

void TinyMount::unmount()
{
    // umount -l detaches lazily even when busy; m_mounted is cleared whether or not it succeeds.
    if (m_mounted)
        runCommand(u"umount"_s, {u"-l"_s, m_target});
    m_mounted = false;
}

bool TinyMount::check(int status)
{
    // A failure leaves m_mounted as it was, so a mount made earlier is still unmounted.
    if (status != 0)
        return false;
    m_mounted = true;
    return true;
}
