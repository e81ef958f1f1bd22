/*
 * Binds the panel's settings to string names in the reflection registry, so that code working
 * through reflection can reach them by name.
 */
#include "HalvornTools/debug/DebugPanelSettings.h"

namespace HalvornTools::DebugTools {

void DebugPanelSettings::RegisterType(Reflect::Registry& registry)
{
    // Each string is separate from the member it points at: renaming the member leaves the
    // registered name unchanged.
    registry.Class<DebugPanelSettings>("HalvornTools.DebugTools.DebugPanelSettings")
        .Field("openPanelPresses", &DebugPanelSettings::openPanelPresses)
        .Field("openPanelPressDuration", &DebugPanelSettings::openPanelPressDuration)
        .Field("passwordIfNotDevelop", &DebugPanelSettings::passwordIfNotDevelop)
        .Field("password", &DebugPanelSettings::password)
        .Field("startsShown", &DebugPanelSettings::startsShown)
        .Field("disabledModules", &DebugPanelSettings::disabledModules)
        .Field("itemViews", &DebugPanelSettings::itemViews);
}

} // namespace HalvornTools::DebugTools
