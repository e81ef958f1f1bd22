/*
 * Plays controller rumble whose length depends on the haptic type, provided that rumble is
 * available and the player's stored switch is on.
 */
#include "HalvornTools/Haptic/Haptic.h"

#include "HalvornTools/Prefs/PrefsUtils.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/ControllerRumble.h"

namespace HalvornTools {

bool Haptic::available()
{
    return Engine::ControllerRumble::Available();
}

bool Haptic::on()
{
    // The switch counts as on until a value is stored.
    return available() && PrefsUtils::GetBool(PrefsKey, true);
}

void Haptic::SetOn(bool value)
{
    PrefsUtils::SetBool(PrefsKey, value);
}

void Haptic::Vibrate()
{
    Vibrate(HapticSettings::instance().defaultType);
}

void Haptic::Vibrate(HapticType type)
{
    // Read before logging, so a suppressed call still appears in the log, with enabled=False.
    const bool enabled = on();
    if (HapticSettings::instance().log)
        Engine::Debug::Log(Engine::Format("Haptic.Vibrate({0}) called (enabled={1})", ToString(type),
                                          enabled ? "True" : "False"));
    if (!enabled) return;
    Engine::ControllerRumble::Play(static_cast<std::uint32_t>(GetAndroidMS(type)));
}

std::int64_t Haptic::GetAndroidMS(HapticType type)
{
    switch (type) {
    case HapticType::Light: return 40;
    case HapticType::Medium: return 50;
    // Every type other than Light and Medium gets the longest pulse.
    default: return 60;
    }
}

} // namespace HalvornTools
