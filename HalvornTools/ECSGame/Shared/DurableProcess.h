#pragma once

#include <concepts>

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
    // Seconds of duration left, not divided by the speed.
    float remaining() const { return duration - elapsed; }
    // elapsed = duration × value, clamped to 0..duration.
    void SetProgress(float value);

    // Finished once elapsed reaches duration.
    bool finished() const { return elapsed >= duration; }
    // elapsed / duration clamped to 0..1; a process without duration is finished, so 1.
    float progress() const;

    static DurableProcess Create(float duration, float elapsed = 0, bool ticksOffline = false)
    {
        return DurableProcess{elapsed, duration, false, 0, ticksOffline};
    }

    // Describes the record unless it is described already.
    static void RegisterType(Reflect::Registry& registry);
};

// What the process system needs of a process record (records stay plain, so copyable bytes).
template <class T>
concept IDurableProcess = requires(T p, const T c, float f) {
    { c.paused } -> std::convertible_to<bool>;
    { c.finished() } -> std::same_as<bool>;
    { p.elapsed } -> std::convertible_to<float>;
    { c.speed() } -> std::same_as<float>;
    { c.ticksOffline } -> std::convertible_to<bool>;
};

} // namespace HalvornTools::ECSGame
