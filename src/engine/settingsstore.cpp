#include "engine/settingsstore.h"

#include "engine/appidentity.h"

QSettings settingsStore()
{
    return {QSettings::IniFormat, QSettings::UserScope, programFileName(), programFileName()};
}
