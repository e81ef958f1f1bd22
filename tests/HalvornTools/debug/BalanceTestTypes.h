/*
 * Test data for the config page: two balance classes that derive from the reflected settings base
 * and name their editable fields by hand in RegisterType.
 */
#pragma once

#include "HalvornTools/debug/BalanceSettings.h"

#include <vector>

namespace Tests {

// Two balance classes whose short names sort opposite to their definition order.
class ZetaBalance : public HalvornTools::DebugTools::BalanceSettings<ZetaBalance> {
public:
    float speed = 5;
    int lives = 3;
    // The layout test expects exactly two editor rows for this class, speed and lives, so a
    // further field registered here would break that count.
    static void RegisterType(Reflect::Registry& r)
    {
        r.Class<ZetaBalance>("Tests.Game.ZetaBalance")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("speed", &ZetaBalance::speed)
            .Field("lives", &ZetaBalance::lives);
    }
};

class AlphaBalance : public HalvornTools::DebugTools::BalanceSettings<AlphaBalance> {
public:
    bool enabled = true;
    std::vector<int> steps{1, 2};
    static void RegisterType(Reflect::Registry& r)
    {
        r.Class<AlphaBalance>("Tests.Game.AlphaBalance")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("enabled", &AlphaBalance::enabled)
            .Field("steps", &AlphaBalance::steps);
    }
};

} // namespace Tests
