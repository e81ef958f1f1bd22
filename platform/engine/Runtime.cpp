/*
 * Drives the engine one frame at a time and holds the single current runtime. Step advances the
 * clock, then leads the scene graph, the scheduler and the render hooks through the phases. phase_
 * records the running phase, and other calls consult it: a nested Step is refused and a scene load
 * is put off. Objects destroyed on the way keep their memory until a graveyard flush that happens
 * with no dispatch open.
 */
#include "platform/engine/Runtime.h"

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Scaled-time sums drift by float rounding; a step due within this margin runs now.
constexpr double kFixedStepTolerance = 1e-6;

// Leaving resets the phase to None, not to the earlier value, so scopes follow one another and do
// not nest. The reset also happens when an exception leaves the block, so a later Step is not
// refused.
class PhaseScope {
public:
    PhaseScope(FramePhase& phase, FramePhase value) : phase_(phase) { phase_ = value; }
    ~PhaseScope() { phase_ = FramePhase::None; }

private:
    FramePhase& phase_;
};

} // namespace

Runtime::Runtime()
{
    if (current_) throw std::logic_error("An engine runtime exists already");
    current_ = this;
    Time::Reset();
}

Runtime::~Runtime()
{
    // Hooks run during this teardown may call Current(), so current_ is cleared last. The shutdown
    // flag goes first, which makes CreateGameObject throw from those hooks.
    graph_.SetShuttingDown();
    graph_.DestroyRoots(false);
    scheduler_.Shutdown();
    graph_.FlushGraveyard();
    current_ = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current_) throw std::logic_error("No engine runtime: create an Engine::Runtime first");
    return *current_;
}

Runtime* Runtime::Find() { return current_; }

void Runtime::Step(float dt)
{
    if (phase_ != FramePhase::None) {
        Debug::LogError("Runtime::Step called from inside a frame; ignored");
        return;
    }
    if (!std::isfinite(dt) || dt < 0) {
        Debug::LogWarning(Format("Frame delta {0} refused; the frame runs with 0", dt));
        dt = 0;
    }
    Time::BeginFrame(dt);

    {
        PhaseScope scope(phase_, FramePhase::FixedUpdate);
        RunFixedSteps();
    }
    {
        PhaseScope scope(phase_, FramePhase::Update);
        graph_.RunStarts();
        graph_.RunUpdate();
    }
    {
        PhaseScope scope(phase_, FramePhase::Coroutines);
        SceneGraph::DispatchScope dispatch(graph_);
        scheduler_.ResumeDue();
    }
    graph_.FlushGraveyard();
    {
        PhaseScope scope(phase_, FramePhase::LateUpdate);
        graph_.RunLateUpdate();
    }
    {
        PhaseScope scope(phase_, FramePhase::Render);
        RunRenderHooks();
    }
    {
        PhaseScope scope(phase_, FramePhase::EndOfFrame);
        SceneGraph::DispatchScope dispatch(graph_);
        scheduler_.ResumeEndOfFrame();
    }
    {
        PhaseScope scope(phase_, FramePhase::Destroy);
        graph_.ProcessDestroyQueue();
        if (pendingSceneLoad_) {
            // Moved out and emptied before the call: a load that requests another one is still
            // inside the Destroy phase, so the new request stays pending until the end of the next
            // frame.
            auto load = std::move(pendingSceneLoad_);
            pendingSceneLoad_ = nullptr;
            load();
        }
        scheduler_.Reap();
    }
    graph_.FlushGraveyard();
}

void Runtime::RunFixedSteps()
{
    graph_.RunStarts();
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // With a step of 0.02, an empty accumulator and a delta of 0.05, two steps run and 0.01
    // carries over. A step run early through the tolerance would leave a tiny negative rest, which
    // the max turns into 0.
    while (fixedAccumulator_ + kFixedStepTolerance >= step) {
        if (steps == kMaxFixedStepsPerFrame) {
            Debug::LogWarning(Format("Frame needed more than {0} fixed steps; the rest are skipped",
                                     kMaxFixedStepsPerFrame));
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - step);
        ++steps;
        Time::BeginFixedStep();
        graph_.RunFixedUpdate();
        Time::EndFixedStep();
        graph_.RunStarts();
    }
}

void Runtime::RunRenderHooks()
{
    // A copy: hooks may add or remove hooks.
    auto hooks = renderHooks_;
    // A hook removed by an earlier one is skipped, and one added during the walk first draws next
    // frame.
    for (const auto& hook : hooks) {
        bool stillThere = std::any_of(renderHooks_.begin(), renderHooks_.end(),
                                      [&](const RenderHook& each) { return each.id == hook.id; });
        if (stillThere) graph_.Guarded("rendering", nullptr, hook.render);
    }
    graph_.FlushGraveyard();
}

void Runtime::SetApplicationPaused(bool paused)
{
    paused_ = paused;
    graph_.BroadcastApplicationPause(paused);
}

void Runtime::Quit()
{
    if (quit_) return;
    // Set before the broadcast, so a quit hook that calls Quit again returns at once.
    quit_ = true;
    quitRequested_ = true;
    graph_.BroadcastApplicationQuit();
    PlayerPrefs::Save();
}

EventToken Runtime::AddRenderHook(int order, std::function<void()> render)
{
    if (!render) return {};
    EventToken token{nextRenderHookId_++};
    // upper_bound lands after equal orders: adding 10 to 0, 10, 20 puts it just before 20.
    auto at = std::upper_bound(renderHooks_.begin(), renderHooks_.end(), order,
                               [](int value, const RenderHook& hook) { return value < hook.order; });
    renderHooks_.insert(at, RenderHook{token.id, order, std::move(render)});
    return token;
}

bool Runtime::RemoveRenderHook(EventToken token)
{
    return std::erase_if(renderHooks_, [&](const RenderHook& hook) { return hook.id == token.id; }) > 0;
}

Subscription Runtime::SubscribeRenderHook(int order, std::function<void()> render)
{
    const EventToken token = AddRenderHook(order, std::move(render));
    if (!token) return {};
    // The weak pointer expires with self_. Being declared after renderHooks_, self_ is destroyed
    // first, so a subscription held by a hook's own closure leaves the dying list alone.
    return Subscription([weak = std::weak_ptr<Runtime*>(self_), token] {
        if (auto runtime = weak.lock()) (*runtime)->RemoveRenderHook(token);
    });
}

void Runtime::RequestSceneLoad(std::string name, std::function<void()> load)
{
    if (phase_ == FramePhase::None) {
        load();
        return;
    }
    if (pendingSceneLoad_) Debug::LogWarning(Format("Scene load replaced by '{0}' before it ran", name));
    pendingSceneLoad_ = std::move(load);
}

} // namespace Engine
