#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>
#include <vector>

namespace HalvornTools {

// The upper-case define names of the toolkit modules present in this build ("HAPTIC", "ADS").
class DefinesSettings : public SettingsScriptable<DefinesSettings> {
public:
    std::vector<std::string> defines;

    // Exact, case-sensitive match.
    static bool Exists(const std::string& define);

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
