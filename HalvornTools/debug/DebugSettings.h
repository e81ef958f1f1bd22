#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

namespace HalvornTools::DebugTools {

// Per-machine settings of the debug tools. Not written back at run time: every start begins
// with the resource's values.
class DebugSettings : public SettingsScriptable<DebugSettings> {
public:
    // Loading the settings makes game time read their speed.
    DebugSettings() { UseForGameTime(); }
    DebugSettings(const DebugSettings&) = default;

    // Game time reads the shared object's speed from now on (idempotent).
    static void UseForGameTime();

    // Debug multiplier of game time speed; a change re-applies the engine's time scale at once
    // (it stays 0 while the game is paused).
    float timeSpeed() const { return _timeSpeed; }
    void SetTimeSpeed(float value);

    bool inRepository() const override { return false; }

    static void RegisterType(Reflect::Registry& registry);

private:
    float _timeSpeed = 1;
};

} // namespace HalvornTools::DebugTools
