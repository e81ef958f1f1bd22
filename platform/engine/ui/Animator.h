#pragma once

#include "platform/engine/Behaviour.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// A named animation of a given length; sample, when set, poses the animated object for a
// time in seconds (0 .. length).
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::function<void(GameObject& target, float time)> sample;
};

// The states an animator moves through: each plays a clip; a trigger jumps to a state (from
// one state or, with an empty from, from any); a state with next moves on when its clip ends.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
        std::string next;
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    // Entered when the animator starts; the first state when empty.
    std::string defaultState;

    const State* Find(const std::string& name) const;
    // The states' clips in order, each once.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
};

struct AnimatorStateInfo {
    std::string name;
    // Time in the state over the clip's length: 1 at its end, and further for a clip that has
    // ended (the whole part counts the loops of a looping one).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    bool IsName(const std::string& other) const { return name == other; }
};

// Plays an animator controller on its object: every frame by the scaled frame delta (or the
// unscaled one), or by an explicit Update(dt). Triggers stay set until a transition uses them.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    // Jumps to a state at a normalized time; an unknown state logs an error and changes nothing.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Advances by deltaTime seconds (0 applies pending triggers and poses the object).
    void Update(float deltaTime);
    void Update() override;
    void OnEnable() override;

private:
    void Enter(const AnimatorController::State& state, float normalizedTime) const;
    void Sample();
    // A controller given after the animator woke starts in its default state on first use.
    void EnsureState() const;

    mutable std::string state_;
    mutable float time_ = 0.0f;
    std::set<std::string> triggers_;
};

} // namespace Engine::UI
