#pragma once

#include "HalvornTools/Haptic/HapticType.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

namespace HalvornTools {

class HapticSettings : public SettingsScriptable<HapticSettings> {
public:
    // What the editor answers for Haptic::available. The game runs without the editor, so
    // the running game never reads it; it stays for the resource and the debug page.
    bool availableInEditor = true;
    // Log every vibration request.
    bool log = false;
    // Strength of Haptic::Vibrate().
    HapticType defaultType = HapticType::Medium;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
