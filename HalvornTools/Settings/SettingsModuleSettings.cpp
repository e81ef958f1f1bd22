#include "HalvornTools/Settings/SettingsModuleSettings.h"

namespace HalvornTools {

void SettingsModuleSettings::RegisterType(Reflect::Registry& registry)
{
    // The template and the art are given in code; the resource carries none of them.
    registry.Class<SettingsModuleSettings>("HalvornTools.SettingsModuleSettings");
}

} // namespace HalvornTools
