/*
 * Helpers for timing animations and for walking over an animator's clips. Both fitting functions
 * count the loops that come closest at the ideal rate, take at least one, and then adjust the rate
 * so that the whole loops fill the duration.
 */
#include "HalvornTools/interface/Effects/AnimUtils.h"

#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Animator.h"

#include <algorithm>

namespace HalvornTools::UI {

using Engine::Mathf;

bool AnimUtils::IsPlaying(const Engine::UI::Animator* anim)
{
    if (!anim) return false;
    // A state counts as finished after one full pass on layer 0, whether or not it loops.
    return anim->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f;
}

std::pair<float, int> AnimUtils::FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                                float idealFPS)
{
    // Written as a negated comparison so that a NaN duration is refused too.
    if (loopedFramesCount <= 0 || !(duration > 0.0f)) {
        Engine::Debug::LogError("FitDurationFPS needs a positive duration and looped frames; the ideal rate is kept");
        return {idealFPS, 1};
    }
    // For 2 seconds at an ideal 10 frames per second, with 4 frames played once and 5 looped: (20
    // - 4) / 5 = 3.2 gives 3 loops, and 19 frames in 2 seconds give 9.5.
    const int loops = std::max(
        1, Mathf::RoundToInt((duration * idealFPS - static_cast<float>(notLoopedFramesCount)) /
                             static_cast<float>(loopedFramesCount)));
    const float fps = static_cast<float>(notLoopedFramesCount + loopedFramesCount * loops) / duration;
    return {fps, loops};
}

std::pair<float, int> AnimUtils::FitDuration(float duration, float notLoopedDuration, float loopedDuration,
                                             float idealSpeed)
{
    if (!(loopedDuration > 0.0f) || !(duration > 0.0f)) {
        Engine::Debug::LogError("FitDuration needs a positive duration and looped duration; the ideal speed is kept");
        return {idealSpeed, 1};
    }
    // For 5 seconds at ideal speed 1, with 1 second played once and 1.5 looped: 4 / 1.5 rounds to
    // 3 loops, and 5.5 / 5 gives speed 1.1.
    const int loops = std::max(1, Mathf::RoundToInt((duration * idealSpeed - notLoopedDuration) / loopedDuration));
    const float speed = (notLoopedDuration + static_cast<float>(loops) * loopedDuration) / duration;
    return {speed, loops};
}

void AnimUtils::IterateClips(const Engine::UI::Animator* anim,
                             const std::function<void(const std::shared_ptr<Engine::UI::AnimationClip>&)>& action)
{
    // An empty action is refused here because calling an empty std::function throws.
    if (!anim || !anim->runtimeAnimatorController || !action) return;
    for (const auto& clip : anim->runtimeAnimatorController->animationClips()) action(clip);
}

} // namespace HalvornTools::UI
