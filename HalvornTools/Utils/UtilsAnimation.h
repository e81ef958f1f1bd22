#pragma once

#include "HalvornTools/Utils/OrderedDictionary.h"
#include "platform/engine/ui/Animator.h"

#include <memory>
#include <string>

// Scrubbing an animator to a given progress.
namespace HalvornTools::Utils {

using AnimationClips = OrderedDictionary<std::string, std::shared_ptr<Engine::UI::AnimationClip>>;

// Every clip of the animator's controller by name, in the controller's order. Two clips of one
// name throw std::invalid_argument; a missing animator or controller throws
// Engine::MissingReferenceError.
AnimationClips GetClipsDict(const Engine::UI::Animator* animator);

// Keeps the animator showing state animation at progress (0..1 of its clip): jumps there when
// another state is shown or the shown time drifts more than minElapsedTimeDiff seconds; small
// drifts are left to the animator's own playback. Nothing when clips has no such clip.
void UpdateShownAnimation(const std::string& animation, float progress, Engine::UI::Animator* animator,
                          const AnimationClips& clips, float minElapsedTimeDiff = 0.2f);

} // namespace HalvornTools::Utils
