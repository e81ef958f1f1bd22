#pragma once

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// A saved record of how far a timed process has run out of how long it lasts. All zero is a
// process at normal speed (the speed is kept minus 1).
struct DurableProcess {
    // Seconds run so far, already scaled by the speed.
    float elapsed = 0;
    float duration = 0;
    bool paused = false;
    float _speedMinus1 = 0;
    // Whether offline time advances it.
    bool ticksOffline = false;

    float speed() const { return _speedMinus1 + 1; }
    void SetSpeed(float value) { _speedMinus1 = value - 1; }

    // elapsed / duration clamped to 0..1; a process without duration is finished, so 1.
    float progress() const;

    // Describes the record unless it is described already.
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::ECSGame
