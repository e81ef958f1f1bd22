#pragma once

#include "platform/engine/Task.h"

#include <functional>

namespace HalvornTools {

class GameClock;

// Game time and pause for the whole game. Time belongs to the game root; pause is the
// engine's time scale at 0, and otherwise the scale is the debug time speed times the root's
// speed. There is no separate paused flag.
class GameTime {
public:
    // Where the clock comes from: the live game root, or nullptr while there is none. The
    // framework installs it; without one game time reads 0, 0 and 1.
    static void SetClockSource(std::function<GameClock*()> source);
    // Where the debug time speed comes from; the debug tools install it. 1 without one.
    static void SetDebugTimeSpeedSource(std::function<float()> source);
    // The live clock; nullptr while there is none.
    static GameClock* clock();

    // The game root's clock and speed; 0, 0 and 1 while no live root exists.
    static float time();
    static float deltaTime();
    static float timeSpeed();

    // 0 when pause, else the debug time speed times timeSpeed().
    static float GetSpeedWithPause(bool pause);
    // Sets the time scale at once. During a soft change it also logs an error; the soft
    // change's next step sets the scale again.
    static void SetPause(bool pause);
    static void Pause() { SetPause(true); }
    static void Unpause() { SetPause(false); }
    // The time scale is exactly 0.
    static bool paused();
    // Re-applies the speed product, keeping a paused game at 0; called after either speed
    // factor changes.
    static void UpdateEngineTimeSpeed();

    // Eases the time scale to its paused or running value over duration seconds of real time
    // (smooth step), so it runs at the same pace while the scale is near 0. Completes at once
    // when the scale is there already.
    static Engine::Task<> SetPauseSoft(bool pause, float duration = 1);
    static Engine::Task<> PauseSoft(float duration = 1);
    static Engine::Task<> UnpauseSoft(float duration = 1);
    // A soft change is running.
    static bool IsChangingSoft();
};

} // namespace HalvornTools
