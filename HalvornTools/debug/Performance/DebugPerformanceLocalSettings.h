#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

namespace HalvornTools::DebugTools {

// Per-machine: this device's speed in CPU items per second, measured at run time (each run
// measures again; nothing stores it).
class DebugPerformanceLocalSettings : public SettingsScriptable<DebugPerformanceLocalSettings> {
public:
    double cpuSpeed = -1;

    static bool CPUSpeedKnown() { return instance().cpuSpeed > 0; }
    static double CPUSpeed() { return instance().cpuSpeed; }

    bool inRepository() const override { return false; }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::DebugTools
