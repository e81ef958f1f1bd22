/*
 * Connects the debug speed to game time in both directions: game time pulls the value through a
 * callback, and a change pushes a refresh.
 */
#include "HalvornTools/debug/DebugSettings.h"

#include "HalvornTools/Time/GameTime.h"

namespace HalvornTools::DebugTools {

void DebugSettings::SetTimeSpeed(float value)
{
    if (value == _timeSpeed) return;
    // Stored before the refresh, which reads the speed back through the callback.
    _timeSpeed = value;
    GameTime::UpdateEngineTimeSpeed();
}

void DebugSettings::UseForGameTime()
{
    // Looks up the instance at each call; the constructor runs this too, before the object is
    // complete.
    GameTime::SetDebugTimeSpeedSource([] { return instance().timeSpeed(); });
}

void DebugSettings::RegisterType(Reflect::Registry& registry)
{
    registry.Class<DebugSettings>("HalvornTools.DebugTools.DebugSettings")
        .Field("_timeSpeed", &DebugSettings::_timeSpeed, SettingsResources::PrivateSerialized());
}

} // namespace HalvornTools::DebugTools
