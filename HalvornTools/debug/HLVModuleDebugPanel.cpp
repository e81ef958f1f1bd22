/*
 * Shows a module's panel when DefinesSettings has an entry for its module() name.
 */
#include "HalvornTools/debug/HLVModuleDebugPanel.h"

#include "HalvornTools/Settings/DefinesSettings.h"

namespace HalvornTools::DebugTools {

bool HLVModuleDebugPanel::showInDebugPanel() const
{
    return DefinesSettings::Exists(module());
}

} // namespace HalvornTools::DebugTools
