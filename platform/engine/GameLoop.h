#pragma once

#include "platform/engine/math/Color.h"

#include <optional>
#include <string>

namespace Engine {

class Runtime;
class Window;

struct GameLoopOptions {
    // Frames to run before stopping; none runs until the window is closed or quit is asked.
    std::optional<int> frames;
    // Seconds of wall time after which no further frame starts; none for no limit.
    std::optional<double> seconds;
    // Written from the last frame when the loop ends (PNG, or BMP for a ".bmp" path).
    std::string screenshotPath;
    Color clearColor = Color::black;
};

// Drives the engine from a window: each frame polls the window's events into the input,
// starts the window's frame, runs Runtime::Step (whose render phase draws the cameras and
// the UI into it) and presents it.
//
// Clock: a headless window runs on a fixed 1/60 s per frame, so headless runs are
// reproducible and never sleep; a real window measures the frame time (capped at
// Time::maximumDeltaTime after a stall) and sleeps to keep Time::targetFrameRate when set.
// Minimising the window or leaving it sends the behaviours to the background
// (OnApplicationPause(true)); coming back returns them. When the loop ends, Runtime::Quit
// runs the quit hooks and saves the preferences.
class GameLoop {
public:
    // 0 when the run ended normally; 1 when the screenshot could not be written.
    static int Run(Runtime& runtime, Window& window, const GameLoopOptions& options);
};

} // namespace Engine
