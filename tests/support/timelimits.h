// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// Every wall-clock limit a test sets goes through here, so that one factor stretches them
// all: a build with sanitizers runs several times slower than a plain one, and a loaded
// machine may need more room still. The factor is the build's (1 plain, more with
// AddressSanitizer or ThreadSanitizer) times RDZ_TIME_SCALE when that is set above 1.
namespace TimeLimits {

// The factor for this build and environment, at least 1.
double factor();

// The limit stretched by the factor, rounded up to a whole millisecond.
std::chrono::milliseconds scaled(std::chrono::milliseconds limit);

// The same in plain milliseconds, for Qt's int-taking waits (QTRY_*_WITH_TIMEOUT, qWait...).
int scaledMs(int milliseconds);

} // namespace TimeLimits
