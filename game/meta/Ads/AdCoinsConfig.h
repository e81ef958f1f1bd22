#pragma once

#include "HalvornTools/debug/BalanceSettings.h"

namespace Roadix {

// How many coins one watched ad gives; tunable in the debug panel.
class AdCoinsConfig : public HalvornTools::DebugTools::BalanceSettings<AdCoinsConfig> {
public:
    int coins_for_ads_amount = 100;

    static void RegisterType(Reflect::Registry& r)
    {
        r.Class<AdCoinsConfig>("Roadix.AdCoinsConfig")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("coins_for_ads_amount", &AdCoinsConfig::coins_for_ads_amount);
    }
};

} // namespace Roadix
