/*
 * Describes the settings' three fields to a registry at most once, registering the enumeration
 * behind defaultType first, ahead of the early return.
 */
#include "HalvornTools/Haptic/HapticSettings.h"

namespace HalvornTools {

void HapticSettings::RegisterType(Reflect::Registry& registry)
{
    using S = HapticSettings;
    RegisterHapticType(registry);
    if (registry.Find<S>()) return;
    registry.Class<S>("HalvornTools.HapticSettings")
        .Field("availableInEditor", &S::availableInEditor)
        .Field("log", &S::log)
        .Field("defaultType", &S::defaultType);
}

} // namespace HalvornTools
