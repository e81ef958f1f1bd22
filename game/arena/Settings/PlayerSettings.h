/*
 * Holds four tuning numbers for the player's car and experience curve, and registers each under
 * its own name.
 */
#pragma once

#include "HalvornTools/debug/BalanceSettings.h"

namespace Roadix {

// Balance of the player's car and of the experience curve.
class PlayerSettings : public HalvornTools::DebugTools::BalanceSettings<PlayerSettings> {
public:
    float arrowDistance = 9;
    int headToHeadChance = 75;
    float levelExpBase = 1;
    float nextLevelCoef = 2;

    // Each string is the name the registry knows the member by; a field added above stays out of
    // the registry until it is listed here.
    static void RegisterType(Reflect::Registry& r)
    {
        using C = PlayerSettings;
        r.Class<C>("Roadix.PlayerSettings")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("arrowDistance", &C::arrowDistance)
            .Field("headToHeadChance", &C::headToHeadChance)
            .Field("levelExpBase", &C::levelExpBase)
            .Field("nextLevelCoef", &C::nextLevelCoef);
    }
};

} // namespace Roadix
