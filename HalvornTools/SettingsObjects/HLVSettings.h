#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>

namespace HalvornTools {

// Toolkit-wide settings.
class HLVSettings : public SettingsScriptable<HLVSettings> {
public:
    // Seconds that network-like operations wait outside release builds.
    float simulatedInternetDelay = 0.5f;
    // The app's store identifier, handed to the attribution service; empty when there is none.
    std::string appleAppId;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
