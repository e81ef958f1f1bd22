/*
 * Holds five tuning numbers for the computer drivers and registers each under its own name, so
 * that code working through the registry can reach them.
 */
#pragma once

#include "HalvornTools/debug/BalanceSettings.h"

namespace Roadix {

// Balance of the computer drivers.
class AISettings : public HalvornTools::DebugTools::BalanceSettings<AISettings> {
public:
    float obstacleAngleForOvercome = 45;
    float idleRotateMinSpeed = 0.1f;
    // Upper end of the range that idleRotateMinSpeed begins; nothing here checks their order, so
    // keep the two in step when tuning.
    float idleRotateMaxSpeed = 0.33f;
    float idleRotateMinDuration = 0.3f;
    float idleRotateMaxDuration = 1.5f;

    static void RegisterType(Reflect::Registry& r)
    {
        using C = AISettings;
        r.Class<C>("Roadix.AISettings")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("obstacleAngleForOvercome", &C::obstacleAngleForOvercome)
            .Field("idleRotateMinSpeed", &C::idleRotateMinSpeed)
            .Field("idleRotateMaxSpeed", &C::idleRotateMaxSpeed)
            .Field("idleRotateMinDuration", &C::idleRotateMinDuration)
            .Field("idleRotateMaxDuration", &C::idleRotateMaxDuration);
    }
};

} // namespace Roadix
