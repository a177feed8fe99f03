// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "timelimits.h"

#include <QString>
#include <QtGlobal>

#include <cmath>

namespace {

// How much slower the program runs in this build than in a plain one, measured on the
// print and window tests: about 2-3 times under AddressSanitizer with UBSan, 5-10 times
// under ThreadSanitizer.
constexpr double buildFactor()
{
#if defined(__SANITIZE_THREAD__)
    return 8.0;
#elif defined(__SANITIZE_ADDRESS__)
    return 3.0;
#else
    return 1.0;
#endif
}

double environmentFactor()
{
    bool ok = false;
    const double value = qEnvironmentVariable("RDZ_TIME_SCALE").toDouble(&ok);
    // Only ever more room: a value below 1 (or none) leaves the build's factor.
    return ok && value > 1.0 ? value : 1.0;
}

} // namespace

namespace TimeLimits {

double factor()
{
    static const double value = buildFactor() * environmentFactor();
    return value;
}

std::chrono::milliseconds scaled(std::chrono::milliseconds limit)
{
    return std::chrono::milliseconds(
        static_cast<std::chrono::milliseconds::rep>(std::ceil(limit.count() * factor())));
}

int scaledMs(int milliseconds)
{
    return static_cast<int>(scaled(std::chrono::milliseconds(milliseconds)).count());
}

} // namespace TimeLimits
