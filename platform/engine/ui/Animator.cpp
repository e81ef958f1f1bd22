/*
 * Plays clips on a game object by moving through the named states of a controller. The current
 * state, its running time and the waiting triggers are the shared data: Enter sets the first two,
 * Update advances them, and Sample applies the clip at that time. The starting state is chosen on
 * first need, so queries work before any update.
 */
#include "platform/engine/ui/Animator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

const AnimatorController::State* AnimatorController::Find(const std::string& name) const
{
    // With duplicate names the first state wins.
    for (const auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    // Clips are compared by pointer, so one shared by several states is listed once, in order of
    // first use.
    for (const auto& state : states)
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    return clips;
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::EnsureState() const
{
    // A state already entered is kept. Otherwise the default is used, or the first state when the
    // default is unset or not found.
    if (!state_.empty() || !runtimeAnimatorController || runtimeAnimatorController->states.empty()) return;
    const auto& c = *runtimeAnimatorController;
    const AnimatorController::State* start = c.defaultState.empty() ? nullptr : c.Find(c.defaultState);
    Enter(start ? *start : c.states.front(), 0.0f);
}

void Animator::Enter(const AnimatorController::State& state, float normalizedTime) const
{
    state_ = state.name;
    const float length = state.clip ? state.clip->length : 0.0f;
    // Converts a fraction of the clip to seconds: 0.5 of a 2-second clip is 1. Without a clip it
    // is 0.
    time_ = normalizedTime * length;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime)
{
    const AnimatorController::State* state =
        runtimeAnimatorController ? runtimeAnimatorController->Find(stateName) : nullptr;
    if (!state) {
        Debug::LogError("Animator on " + name() + " has no state " + stateName);
        return;
    }
    Enter(*state, normalizedTime);
    // Applies the new state at once instead of at the next update.
    Sample();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const
{
    EnsureState();
    AnimatorStateInfo info;
    if (!runtimeAnimatorController) return info;
    const AnimatorController::State* state = runtimeAnimatorController->Find(state_);
    if (!state) return info;
    info.name = state->name;
    info.length = state->clip ? state->clip->length : 0.0f;
    info.loop = state->clip && state->clip->loop;
    // Not wrapped for loops: 5 seconds into a 2-second clip gives 2.5. A state without length
    // counts as finished.
    info.normalizedTime = info.length > 0.0f ? time_ / info.length : 1.0f;
    return info;
}

void Animator::Sample()
{
    if (!runtimeAnimatorController) return;
    const AnimatorController::State* state = runtimeAnimatorController->Find(state_);
    if (!state || !state->clip || !state->clip->sample) return;
    const AnimationClip& clip = *state->clip;
    float t = time_;
    // At 5 seconds, a 2-second clip is sampled at 1 when looping and held at 2 otherwise.
    if (clip.length > 0.0f) t = clip.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
    clip.sample(*gameObject(), std::max(t, 0.0f));
}

void Animator::Update(float deltaTime)
{
    EnsureState();
    if (!runtimeAnimatorController || state_.empty()) return;
    const auto& c = *runtimeAnimatorController;
    // The first match in list order wins, one per update. Only its trigger is used up; the others
    // stay set for later updates.
    for (const auto& transition : c.transitions) {
        if (!triggers_.contains(transition.trigger)) continue;
        if (!transition.from.empty() && transition.from != state_) continue;
        const AnimatorController::State* target = c.Find(transition.to);
        if (!target) continue;
        triggers_.erase(transition.trigger);
        Enter(*target, 0.0f);
        break;
    }
    const AnimatorController::State* state = c.Find(state_);
    if (!state) return;
    time_ += deltaTime * speed * state->speed;
    const float length = state->clip ? state->clip->length : 0.0f;
    if (!state->next.empty() && time_ >= length && !(state->clip && state->clip->loop)) {
        if (const AnimatorController::State* next = c.Find(state->next)) {
            // Saved before Enter resets the time, so the excess carries over: reaching 1.2 in a
            // 1-second clip starts the next state at 0.2.
            const float over = time_ - length;
            Enter(*next, 0.0f);
            time_ = over;
        }
    }
    Sample();
}

void Animator::Update()
{
    Update(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::OnEnable()
{
    // The time is not reset, so enabling again resumes where the state stood.
    EnsureState();
    Sample();
}

} // namespace Engine::UI
