/*
 * Builds delays and callbacks on the engine's awaitables. The Execute functions wrap an action in
 * one of two local coroutines and hand it to the engine's coroutine runner, so their callers don't
 * wait. FramesCount is the shared frame wait, also used by the delayed actions.
 */
#include "HalvornTools/Async/AsyncUtils.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/Time.h"

#include <stdexcept>

namespace HalvornTools {

namespace {

// Takes action by value: the coroutine frame must own it, because the caller has returned by the
// time the wait ends.
Engine::Task<> RunAfter(float duration, bool realTime, std::function<void()> action)
{
    if (realTime)
        co_await Engine::WaitForSecondsRealtime(duration);
    else
        co_await Engine::WaitForSeconds(duration);
    if (action) action();
}

Engine::Task<> RunAfterFrames(int frames, std::function<void()> action)
{
    co_await AsyncUtils::FramesCount(frames);
    if (action) action();
}

} // namespace

Engine::Task<> AsyncUtils::SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated,
                                               bool realTime)
{
    if (!onProgressUpdated) throw std::invalid_argument("SecondsWithProgress needs a progress callback");
    float elapsed = 0;
    // With duration 1 and frames of 0.4 s this reports 0, 0.4 and 0.8; elapsed is then 1.2 and the
    // loop ends. A duration of 0 never enters it, so the division is never by zero.
    while (elapsed < duration) {
        onProgressUpdated(elapsed / duration);
        elapsed += realTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
        co_await Engine::EndOfFrame{};
    }
    onProgressUpdated(1.0f);
}

void AsyncUtils::ExecuteAfter(float duration, std::function<void()> action)
{
    Engine::Coroutines::Start(RunAfter(duration, false, std::move(action)));
}

void AsyncUtils::ExecuteAfterRealTime(float duration, std::function<void()> action)
{
    Engine::Coroutines::Start(RunAfter(duration, true, std::move(action)));
}

void AsyncUtils::ExecuteNextFrame(std::function<void()> action)
{
    Engine::Coroutines::Start(RunAfterFrames(1, std::move(action)));
}

void AsyncUtils::ExecuteAfterFrames(int frames, std::function<void()> action)
{
    Engine::Coroutines::Start(RunAfterFrames(frames, std::move(action)));
}

Engine::Task<> AsyncUtils::FramesCount(int frames)
{
    for (int i = 0; i < frames; ++i) co_await Engine::EndOfFrame{};
}

Engine::Task<> AsyncUtils::SimulateInternetDelayIfDebug()
{
    // Leaves before the delay setting is read.
    if (BuildModeSettings::release()) co_return;
    co_await Engine::WaitForSecondsRealtime(HLVSettings::instance().simulatedInternetDelay);
}

} // namespace HalvornTools
