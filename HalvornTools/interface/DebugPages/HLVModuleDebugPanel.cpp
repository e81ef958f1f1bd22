/*
 * Shows a module's debug page only when the settings have a define of its name.
 */
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"

#include "HalvornTools/SettingsObjects/DefinesSettings.h"

namespace HalvornTools::DebugTools {

bool HLVModuleDebugPanel::showInDebugPanel() const
{
    return DefinesSettings::Exists(module());
}

} // namespace HalvornTools::DebugTools
