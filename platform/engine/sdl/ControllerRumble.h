#pragma once

#include <cstdint>

namespace Engine {

// The desktop's vibration: rumble of the connected game controllers (SDL). Controllers are
// opened as they are found and closed when they go; the game-controller subsystem starts on
// first use.
class ControllerRumble {
public:
    // Motor strength used for the default amplitude.
    static constexpr std::uint16_t kDefaultStrength = 0xC000;

    // Whether a connected controller can rumble.
    static bool Available();
    // Rumbles every rumble-capable controller for ms milliseconds, replacing a rumble already
    // running. False when none could.
    static bool Play(std::uint32_t ms);
    // Closes the controllers opened here (tests detach their virtual controllers after).
    static void CloseAll();
};

} // namespace Engine
