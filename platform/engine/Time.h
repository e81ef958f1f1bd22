#pragma once

namespace Engine {

class Runtime;

// Frame time of the running engine. The runtime's Step(dt) advances it once per frame; while
// FixedUpdate hooks run, deltaTime() answers fixedDeltaTime() and time() answers fixedTime().
// Before the first frame everything is 0 and frameCount() is 0; the first frame is number 1.
class Time {
public:
    // Scaled seconds of the current frame (dt × timeScale).
    static float deltaTime();
    // Seconds of the current frame as handed to Step, before the time scale.
    static float unscaledDeltaTime();
    // Scaled seconds since start, counted at the beginning of the current frame.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    // Seconds of real time the runtime has run through: the sum of the deltas handed to Step
    // (in the window, the measured frame times, each capped at maximumDeltaTime).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();

    // 1 is normal speed, 0 stops scaled time (and the fixed steps). Negative values are
    // refused with a warning and give 0.
    static float timeScale();
    static void SetTimeScale(float scale);

    static float fixedDeltaTime();
    // Values of 0 or below are refused with an error.
    static void SetFixedDeltaTime(float seconds);
    // Scaled time of the last fixed step.
    static float fixedTime();
    static bool inFixedTimeStep();

    // Longest frame the window's clock hands to the engine after a stall (default 1/3 s).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Frames per second the window loop aims at; -1 (the default) runs as fast as it can.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

private:
    friend class Runtime;
    static void Reset();
    static void BeginFrame(float dt);
    static void BeginFixedStep();
    static void EndFixedStep();
};

} // namespace Engine
