/*
 * Runs frames until the window closes, the runtime asks to quit or a limit is reached, then takes
 * down what it set up. An SDL event watch notes whether the window is in the background, and the
 * loop hands a change to the runtime between polling and stepping. Each way out of the loop leads
 * through the same quit, unhook and screenshot steps.
 */
#include "platform/engine/GameLoop.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine {

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// Window events are consumed by Window::PollEvents; a watch sees them on the way in.
struct BackgroundWatch {
    Uint32 windowId = 0;
    bool background = false;

    // The flag follows the latest matching event. SDL ignores the return value of a watch, so
    // returning 0 does not drop the event.
    static int OnEvent(void* self, SDL_Event* event)
    {
        auto* watch = static_cast<BackgroundWatch*>(self);
        if (event->type != SDL_WINDOWEVENT || event->window.windowID != watch->windowId) return 0;
        switch (event->window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST: watch->background = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: watch->background = false; break;
        default: break;
        }
        return 0;
    }
};

} // namespace

int GameLoop::Run(Runtime& runtime, Window& window, const GameLoopOptions& options)
{
    using Clock = std::chrono::steady_clock;

    // The caller may have installed the camera pass already; the loop removes only its own.
    const bool ownRendering = !SceneRendering::IsInstalled(runtime);
    EventToken rendering = SceneRendering::Install(runtime);
    BackgroundWatch watch;
    // SDL uses 0 for "no window", so without an SDL window the watch stays in the foreground
    // state.
    watch.windowId = window.sdlWindow() ? SDL_GetWindowID(window.sdlWindow()) : 0;
    // SDL keeps the address of this local, so the watch must be deleted with the same callback and
    // pointer before the function returns.
    SDL_AddEventWatch(&BackgroundWatch::OnEvent, &watch);
    if (!options.screenshotPath.empty()) window.SetCaptureFrames(true);

    const auto start = Clock::now();
    auto last = start;
    // A frame count of 0 runs no frame but still goes through the teardown.
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (!window.PollEvents(Input::Current()) || runtime.quitRequested()) break;
        // Tested only between frames, so a long frame can run past the limit.
        if (options.seconds && std::chrono::duration<double>(Clock::now() - start).count() >= *options.seconds) break;
        if (watch.background != runtime.applicationPaused()) runtime.SetApplicationPaused(watch.background);

        float dt = kHeadlessFrameTime;
        if (!window.headless()) {
            auto now = Clock::now();
            // The time above the cap is dropped, not made up later: with a cap of 0.1, a stall of
            // 2 s advances the game by 0.1 s.
            dt = std::min(std::chrono::duration<float>(now - last).count(), Time::maximumDeltaTime());
            last = now;
        }
        window.BeginFrame(options.clearColor);
        runtime.Step(dt);
        window.Present();

        int fps = Time::targetFrameRate();
        if (!window.headless() && fps > 0) {
            // Counted from the start of the frame, so work is part of the budget: at 50 fps, 5 ms
            // of work leaves 15 ms of sleep. A frame that is already late does not sleep.
            auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }

    runtime.Quit();
    SDL_DelEventWatch(&BackgroundWatch::OnEvent, &watch);
    if (ownRendering) runtime.RemoveRenderHook(rendering);

    if (!options.screenshotPath.empty() && !window.SaveScreenshot(options.screenshotPath)) {
        Debug::LogError(Format("Could not write the screenshot {0}", options.screenshotPath));
        return 1;
    }
    return 0;
}

} // namespace Engine
