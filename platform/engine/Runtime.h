#pragma once

#include "platform/engine/EventToken.h"
#include "platform/engine/SceneGraph.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The phase of the frame being run (None between frames).
enum class FramePhase { None, FixedUpdate, Update, Coroutines, LateUpdate, Render, EndOfFrame, Destroy };

// The running engine: owns the scene objects, the coroutine scheduler and the frame loop.
// Exactly one exists at a time (tests make a fresh one per test); creating it resets Time.
//
// Step(dt) runs one whole frame with dt seconds of real time, in this order:
//  1. time: frameCount + 1, deltaTime = dt × timeScale, time and realtime advance;
//  2. fixed steps: Start for new components, then as many FixedUpdate passes as the
//     accumulated scaled time holds fixedDeltaTime (at most kMaxFixedStepsPerFrame);
//  3. Start for new components, then Update;
//  4. coroutines: NextFrame, WaitFrames, WaitForSeconds and WaitForSecondsRealtime waits;
//  5. LateUpdate;
//  6. render hooks, by order (cameras, then UI);
//  7. EndOfFrame waits;
//  8. deferred destroys, then a scene load requested during the frame.
// The window's clock (GameLoop) and the manual clock of tests both go through Step.
//
// Destroying the runtime destroys every object (disable and destroy hooks run) and every
// coroutine; it does not call quit hooks or save preferences: Quit() does.
class Runtime {
public:
    static constexpr int kMaxFixedStepsPerFrame = 10000;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when none exists.
    static Runtime& Current();
    static Runtime* Find();

    void Step(float dt);
    FramePhase phase() const { return phase_; }

    // Going to the background (true) or back (false): OnApplicationPause on every behaviour.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // OnApplicationQuit on every behaviour, then the preferences are saved. Once only.
    void Quit();
    bool hasQuit() const { return quit_; }
    // Asks the window loop to stop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Drawing done in the render phase; lower order first (equal orders in adding order).
    EventToken AddRenderHook(int order, std::function<void()> render);
    bool RemoveRenderHook(EventToken token);
    // The owned form of AddRenderHook: the hook goes when the subscription ends. A
    // subscription that outlives the runtime ends as a no-op.
    [[nodiscard]] Subscription SubscribeRenderHook(int order, std::function<void()> render);

    // A scene load asked for during a frame waits for the end of it.
    void RequestSceneLoad(std::string name, std::function<void()> load);

    SceneGraph& graph() { return graph_; }
    Scheduler& scheduler() { return scheduler_; }

private:
    struct RenderHook {
        std::uint64_t id;
        int order;
        std::function<void()> render;
    };

    void RunFixedSteps();
    void RunRenderHooks();

    static inline Runtime* current_ = nullptr;

    // Declared first so it is destroyed last: objects are destroyed before the coroutines.
    Scheduler scheduler_;
    SceneGraph graph_;
    FramePhase phase_ = FramePhase::None;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    bool quitRequested_ = false;
    std::vector<RenderHook> renderHooks_;
    // Lives as long as the runtime: owned render hooks end only while it does.
    std::shared_ptr<Runtime*> self_ = std::make_shared<Runtime*>(this);
    std::uint64_t nextRenderHookId_ = 1;
    std::function<void()> pendingSceneLoad_;
};

} // namespace Engine
