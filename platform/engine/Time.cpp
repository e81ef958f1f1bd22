/*
 * Holds the engine's clocks and time settings in one static state that the getters read.
 * BeginFrame advances the frame clocks; BeginFixedStep and EndFixedStep bracket a fixed step,
 * during which deltaTime and time answer with the fixed values. The state has no locking.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Log.h"

namespace Engine {

namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    int frameCount = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    // Switches what deltaTime() and timeAsDouble() return; the unscaled and realtime getters
    // ignore it.
    bool inFixedStep = false;
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = -1;
};

TimeState& State()
{
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime()
{
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble()
{
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
double Time::realtimeSinceStartupAsDouble() { return State().realtime; }
int Time::frameCount() { return State().frameCount; }

float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale)
{
    // Written as a negation so that NaN, which fails every comparison, is caught as well. A bad
    // scale becomes 0, which stops scaled time, whereas the setters below keep their old value.
    if (!(scale >= 0)) {
        Debug::LogWarning(Format("Time scale {0} refused: it must be 0 or more", scale));
        scale = 0;
    }
    State().timeScale = scale;
}

float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds)
{
    if (!(seconds > 0)) {
        Debug::LogError(Format("Fixed delta time {0} refused: it must be above 0", seconds));
        return;
    }
    State().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds)
{
    if (!(seconds > 0)) {
        Debug::LogError(Format("Maximum delta time {0} refused: it must be above 0", seconds));
        return;
    }
    State().maximumDeltaTime = seconds;
}

int Time::targetFrameRate() { return State().targetFrameRate; }
// Zero and all negative rates are stored as -1, so readers have one value to test for.
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps <= 0 ? -1 : fps; }

// Restores the settings to their defaults too, not just the clocks.
void Time::Reset() { State() = TimeState{}; }

// With a dt of 0.5 and a time scale of 0.5, time grows by 0.25 while unscaledTime and realtime
// grow by 0.5. The dt is used as given; maximumDeltaTime is not applied here.
void Time::BeginFrame(float dt)
{
    TimeState& s = State();
    ++s.frameCount;
    s.unscaledDeltaTime = dt;
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    s.realtime += dt;
}

void Time::BeginFixedStep()
{
    TimeState& s = State();
    // Advanced before the step's code runs, so from a fresh state with the default 0.02 the first
    // step sees a time of 0.02, not 0.
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedStep = true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

} // namespace Engine
