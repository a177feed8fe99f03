#include "output/printhandover.h"

#include <QLibrary>

namespace {

// IPP status codes from 0x0400 on are client and server errors.
constexpr int FirstIppError = 0x0400;

} // namespace

QString lastPrintJobRefusal()
{
    // Qt's CUPS print engine hands the finished job to CUPS but drops the answer; the
    // CUPS library it uses keeps the status of this thread's last request.
    QLibrary cups(QStringLiteral("cups"), 2);
    using LastError = int (*)();
    using LastErrorString = const char *(*)();
    const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorString>(cups.resolve("cupsLastErrorString"));
    if (!lastError || !lastErrorString || lastError() < FirstIppError)
        return QString();
    return QString::fromLocal8Bit(lastErrorString());
}
