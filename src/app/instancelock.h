// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The single-instance rule: one running copy per user, told by a lock file in a
// folder that belongs to this user alone. The running copy holds the system's lock
// on that file (flock) for as long as it runs: the system itself ends the hold with
// the process, however it ends, so neither a crash nor a replaced program file nor a
// process number used again can be mistaken for a running copy.
class InstanceLock
{
public:
    enum class Outcome
    {
        Acquired,       // this copy holds the lock
        HeldElsewhere,  // another copy of this user's runs
        NoPrivatePlace, // no folder of this user's alone could be had for the lock
        Unwritable,     // the folder takes no lock file: the program runs without one
    };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock. Whatever else stands where the lock file goes (a pipe, a
    // socket, a link, a folder, a file of another user) is cleared first, without
    // ever waiting on it.
    Outcome acquire();
    void release();

    // The folder of the lock: the session's runtime folder when it is private to
    // this user; else a place that depends on the user alone: the system's runtime
    // folder of this user's (what a desktop login names as the session's, so a copy
    // started from a shell without it finds the same lock), else a private folder
    // /tmp/rodezizoviz-<user number>; where another user holds that name, a private
    // folder under the user's cache folder; empty when none of them can be had.
    static QString folder();
    static QString fileName();

private:
    QString m_path;
    int m_fd = -1;
};
