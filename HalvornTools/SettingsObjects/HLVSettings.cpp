/*
 * Names the toolkit-wide fields a resource may overwrite; without one the delay stays at 0.5
 * seconds.
 */
#include "HalvornTools/SettingsObjects/HLVSettings.h"

namespace HalvornTools {

void HLVSettings::RegisterType(Reflect::Registry& registry)
{
    registry.Class<HLVSettings>("HalvornTools.HLVSettings")
        .Field("simulatedInternetDelay", &HLVSettings::simulatedInternetDelay)
        .Field("appleAppId", &HLVSettings::appleAppId);
}

} // namespace HalvornTools
