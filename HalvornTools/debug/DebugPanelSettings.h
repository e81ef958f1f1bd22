#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Settings of the debug panel. The password is a setting, never a constant of the code, and
// is never written to the log; a machine can give its own in the resource.
class DebugPanelSettings : public SettingsScriptable<DebugPanelSettings> {
public:
    // Corner taps that toggle the panel, and the real-time span they must fall within.
    int openPanelPresses = 3;
    float openPanelPressDuration = 2;
    // Ask for the password at every opening outside Develop builds.
    bool passwordIfNotDevelop = true;
    // Compared as its decimal text.
    int password = 7391;
    bool startsShown = false;
    // Module names whose items are left out of the panel.
    std::vector<std::string> disabledModules;
    // Names of the registered templates (Engine::Templates) of the panel's items, in the
    // order they are grouped. Each template's root carries a DebugPanelItemView.
    std::vector<std::string> itemViews;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::DebugTools
