#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutines.h"

#include <cstdint>

namespace Engine {

// A component with an enabled flag and the engine's hooks. Every hook does nothing unless
// overridden; an exception escaping a hook is logged and the frame goes on.
//
// Order of hooks:
// - Awake: once, when the component exists on a scene object that is active in hierarchy
//   (at once in AddComponent, after the whole hierarchy is built for templates, clones and
//   scenes, or when an inactive object is first activated).
// - OnEnable / OnDisable: each time the component becomes (or stops being) enabled on an
//   object active in hierarchy; OnEnable follows Awake directly.
// - Start: once, before the component's first FixedUpdate or Update, at the next start point
//   of a frame (before the fixed steps and before Update); a component added during Update
//   or later in a frame starts in the next frame. Needs the component enabled and active.
// - FixedUpdate, Update, LateUpdate: each frame while enabled and active, after Start.
// - OnDestroy: when destroyed, after OnDisable, only if Awake ran.
// - OnApplicationPause(true/false): going to / returning from the background.
// - OnApplicationQuit: before the app quits.
// Within a phase, behaviours run by ExecutionOrder(), then in the order they awoke. A behaviour
// that keeps the base FixedUpdate, Update or LateUpdate leaves that phase after its first call:
// the walk of a phase costs what its real hooks cost, however many other behaviours exist.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationQuit() {}

    // Lower runs earlier in every phase; read once, when the behaviour awakes.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a coroutine owned by this behaviour: it ends at its current wait once the
    // behaviour is destroyed (see Coroutines::Start).
    template <typename T>
    void StartCoroutine(Task<T> task)
    {
        Coroutines::Start(std::move(task), this);
    }
    // Cancels every coroutine started with this behaviour as owner.
    void StopAllCoroutines();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    Behaviour& operator=(const Behaviour&) { return *this; }

private:
    friend class SceneGraph;
    friend class BehaviourList;

    // The per-frame hooks. An override may be public; these bases are private so that an
    // override cannot call one of them (a call would mark the hook as not overridden and take
    // the behaviour out of that phase): calling a base that does not override the hook fails
    // to compile instead.
    virtual void FixedUpdate() { baseHooks_ |= kBaseFixedUpdate; }
    virtual void Update() { baseHooks_ |= kBaseUpdate; }
    virtual void LateUpdate() { baseHooks_ |= kBaseLateUpdate; }

    // The per-frame hooks this behaviour was seen not to override (the base ran).
    static constexpr std::uint8_t kBaseFixedUpdate = 1;
    static constexpr std::uint8_t kBaseUpdate = 2;
    static constexpr std::uint8_t kBaseLateUpdate = 4;
    // One place per list a behaviour is kept in: every awake behaviour, and each per-frame phase.
    static constexpr int kListSlots = 4;

    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool destroying_ = false;
    int order_ = 0;
    std::uint8_t baseHooks_ = 0;
    std::uint64_t sequence_ = 0;
    int listIndex_[kListSlots] = {-1, -1, -1, -1};
};

} // namespace Engine
