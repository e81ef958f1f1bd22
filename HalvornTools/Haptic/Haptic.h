#pragma once

#include "HalvornTools/Haptic/HapticSettings.h"
#include "HalvornTools/Haptic/HapticType.h"

#include <cstdint>

namespace HalvornTools {

// Short vibrations behind the player's stored on/off choice. On this desktop a vibration is
// a game-controller rumble of the phone's duration for the strength; without a rumble-capable
// controller nothing can vibrate.
class Haptic {
public:
    Haptic() = delete;

    static constexpr const char* PrefsKey = "VibroOn";

    static HapticSettings& settings() { return HapticSettings::instance(); }
    // A connected controller can rumble.
    static bool available();
    // available and the stored choice (on by default).
    static bool on();
    // Stores the choice, whether or not anything can vibrate.
    static void SetOn(bool value);

    static void Vibrate();
    // Logs the request when the settings say so; vibrates only while on.
    static void Vibrate(HapticType type);

    // 40, 50 and 60 ms for light, medium and heavy; 60 for anything else.
    static std::int64_t GetAndroidMS(HapticType type);
    static bool SpecialCaseForOldIPhone([[maybe_unused]] HapticType type) { return false; }
};

} // namespace HalvornTools
