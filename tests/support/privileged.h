// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// Cases that need what only root may do (mount a file system, act as a second
// user) run again, alone, in a child of the test inside a new user and mount
// namespace (unshare, from util-linux), where the test is root: it may mount a
// tmpfs or a read-only bind there, and the mounts vanish with the child. An
// ordinary user may make such a namespace, so these cases run for everyone; root
// uses one too, and its mounts never reach the machine.

// The ids the namespace holds besides the test's own one, which is root there.
enum class NamespaceIds
{
    Own, // enough to mount
    // Also the block of ids that /etc/subuid and /etc/subgid give the user (through
    // newuidmap, Debian package uidmap), among them nobody and nogroup: a second
    // user. Root has every id already and stays where it is.
    Subordinate,
};

struct CaseRun
{
    enum Outcome
    {
        Passed,      // the child ran the case and it passed
        Failed,      // output holds what the child printed
        Skipped,     // no namespace could be made, output says why
        HereInstead, // this process runs the case: it is the child, or it is root
                     // and no namespace can be made
    };
    Outcome outcome = Failed;
    QString output;
};

// True in the child that runs a case inside its namespace.
bool insideCaseNamespace();

// Runs the current test function with its current data row in a child inside a
// new namespace, and waits for its end.
CaseRun runCaseInNamespace(NamespaceIds ids);

// At the start of a test function: the case goes on only where it may do what it
// needs, in the namespace child (or as root where none can be made); the test
// itself then passes or fails with the child, or is skipped naming the reason.
#define RDZ_RUN_CASE_IN_NAMESPACE(ids)                                                             \
    do {                                                                                           \
        const CaseRun rdzRun = runCaseInNamespace(ids);                                            \
        if (rdzRun.outcome == CaseRun::Skipped)                                                    \
            QSKIP(qPrintable(rdzRun.output));                                                      \
        if (rdzRun.outcome != CaseRun::HereInstead) {                                              \
            QVERIFY2(rdzRun.outcome == CaseRun::Passed, qPrintable(rdzRun.output));                \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// Runs a command and gives its exit code (-1 when it could not run or crashed).
int runCommand(const QString &program, const QStringList &arguments,
               QString *errorOutput = nullptr);

// A tiny tmpfs mounted over a folder (or a bind of one file over itself) for as
// long as it lives, which can then be made read-only. Needs root, or a case run
// in its namespace.
class TinyMount
{
public:
    TinyMount() = default;
    ~TinyMount() { unmount(); }
    TinyMount(const TinyMount &) = delete;
    TinyMount &operator=(const TinyMount &) = delete;

    bool mountTmpfs(const QString &folder, const QString &size = QStringLiteral("64k"));
    bool bindFile(const QString &file);
    bool makeReadOnly();
    void unmount();
    QString error() const { return m_error; }

private:
    bool check(int status);

    QString m_target;
    QString m_error;
    bool m_mounted = false;
};
