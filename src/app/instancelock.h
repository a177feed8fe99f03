// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The single-instance rule: one running copy per user, told by a lock file in a
// folder that belongs to this user alone.
class InstanceLock
{
public:
    InstanceLock();
    ~InstanceLock();

    // Takes the lock. False only when a living copy of the program on this machine
    // holds it; a lock nobody can be shown to hold (left by a crash, unreadable, from
    // another machine, not a file at all) is removed and taken over. Where no lock can
    // be written the program runs without one.
    bool acquire();
    void release();

    // The folder of the lock: the session's runtime folder when it is private to this
    // user, else a private folder under the user's cache folder; empty when neither
    // can be had.
    static QString folder();
    static QString fileName();

private:
    std::unique_ptr<QLockFile> m_lock;
};
