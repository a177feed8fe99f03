#include "web/programicon.h"

#include <QSize>
#include <QString>

#include <array>
#include <mutex>

// A resource in a static library is only linked in when it is initialised by name.
static void initIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

QIcon ProgramIcon()
{
    static std::once_flag resourceReady;
    std::call_once(resourceReady, initIconResource);
    QIcon icon;
    for (const int size : std::array{16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/rodezizoviz-%1.png").arg(size), QSize(size, size));
    return icon;
}
