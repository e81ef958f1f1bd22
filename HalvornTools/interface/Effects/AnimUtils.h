#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine::UI {
class Animator;
struct AnimationClip;
}

namespace HalvornTools::UI {

// Helpers for the engine's animator.
class AnimUtils {
public:
    // The current state on layer 0 has not reached the end of its clip.
    static bool IsPlaying(const Engine::UI::Animator* anim);
    // Frames per second and loop count that fit a looped animation into duration seconds as
    // close to idealFPS as whole loops allow (at least one loop).
    static std::pair<float, int> FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                                float idealFPS);
    // The same in seconds of animation: speed and loop count.
    static std::pair<float, int> FitDuration(float duration, float notLoopedDuration, float loopedDuration,
                                             float idealSpeed);
    // Every clip of the animator's controller, in the controller's order.
    static void IterateClips(const Engine::UI::Animator* anim,
                             const std::function<void(const std::shared_ptr<Engine::UI::AnimationClip>&)>& action);
};

} // namespace HalvornTools::UI
