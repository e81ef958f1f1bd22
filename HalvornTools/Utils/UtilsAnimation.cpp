/*
 * Indexes an animator's clips by name, then uses that index to turn a progress fraction into a
 * playback position. The second step compares times in seconds but hands the animator a fraction
 * of the clip.
 */
#include "HalvornTools/Utils/UtilsAnimation.h"

#include "platform/engine/Ref.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace HalvornTools::Utils {

AnimationClips GetClipsDict(const Engine::UI::Animator* animator)
{
    if (!animator || !animator->IsAlive()) throw Engine::MissingReferenceError("animator is missing");
    if (!animator->runtimeAnimatorController) throw Engine::MissingReferenceError("the animator has no controller");
    AnimationClips clips;
    for (const auto& clip : animator->runtimeAnimatorController->animationClips()) {
        if (!clips.try_emplace(clip->name, clip).second)
            throw std::invalid_argument("An item with the same key has already been added: " + clip->name);
    }
    return clips;
}

void UpdateShownAnimation(const std::string& animation, float progress, Engine::UI::Animator* animator,
                          const AnimationClips& clips, float minElapsedTimeDiff)
{
    auto clip = clips.find(animation);
    // Tested before the animator, so an unknown name returns quietly even when the animator is
    // null.
    if (clip == clips.end()) return;
    if (!animator || !animator->IsAlive()) throw Engine::MissingReferenceError("animator is missing");
    const float length = clip->second ? clip->second->length : 0.0f;
    const float wanted = length * progress;
    const Engine::UI::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float shown = length * std::clamp(state.normalizedTime, 0.0f, 1.0f);
    // With a 2 s clip, progress 0.5 and normalizedTime 0.45, 1.0 s is compared with 0.9 s, within
    // the default 0.2, so playback continues. A null or zero-length clip starts at 0.
    if (!state.IsName(animation) || std::fabs(wanted - shown) > minElapsedTimeDiff)
        animator->Play(animation, 0, length > 0 ? wanted / length : 0.0f);
}

} // namespace HalvornTools::Utils
