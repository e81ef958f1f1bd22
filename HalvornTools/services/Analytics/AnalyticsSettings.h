#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>
#include <vector>

namespace HalvornTools::Analytics {

class AnalyticsSettings : public SettingsScriptable<AnalyticsSettings> {
public:
    // Module names ("APP_METRICA", "FACEBOOK") whose sources are not used.
    std::vector<std::string> disabledAnalytics;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::Analytics
