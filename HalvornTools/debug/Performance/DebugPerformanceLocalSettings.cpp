/*
 * Describes the local performance settings to the reflection registry under a fixed type name.
 */
#include "HalvornTools/debug/Performance/DebugPerformanceLocalSettings.h"

namespace HalvornTools::DebugTools {

void DebugPerformanceLocalSettings::RegisterType(Reflect::Registry& registry)
{
    // Lets repeated calls pass without registering the class twice.
    if (registry.Find<DebugPerformanceLocalSettings>()) return;
    registry.Class<DebugPerformanceLocalSettings>("HalvornTools.DebugTools.DebugPerformanceLocalSettings")
        .Field("cpuSpeed", &DebugPerformanceLocalSettings::cpuSpeed);
}

} // namespace HalvornTools::DebugTools
