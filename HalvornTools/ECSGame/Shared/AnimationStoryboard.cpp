/*
 * Expands runs of frame numbers into one flat list and picks frames from it by progress or by
 * index. The lookups and the count go through InitIfNeeded first, which fills the list once and
 * then sets a flag, so the items must be complete before the first of these calls.
 */
#include "HalvornTools/ECSGame/Shared/AnimationStoryboard.h"

#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/reflect/Registry.h"

#include <algorithm>
#include <stdexcept>

namespace HalvornTools::ECSGame {

void AnimationStoryboard::InitIfNeeded()
{
    if (inited) return;
    frames.clear();
    for (const Item& item : items) {
        const int repeats = std::max(1, item._repeats);
        // A run from 3 to 1 with 2 repeats steps by -1 and gives 3, 2, 1, 3, 2, 1.
        const int step = item.startFrame > item.endFrame ? -1 : 1;
        for (int r = 0; r < repeats; ++r)
            for (int frame = item.startFrame;; frame += step) {
                frames.push_back(frame);
                // Testing after the push includes the end frame and gives a run with equal ends
                // exactly one frame per repeat.
                if (frame == item.endFrame) break;
            }
    }
    inited = true;
}

int AnimationStoryboard::framesCount()
{
    InitIfNeeded();
    return static_cast<int>(frames.size());
}

int AnimationStoryboard::GetFrame(float progress, bool reverse)
{
    const int count = framesCount();
    // Wide, so that mirroring a saturated index cannot overflow.
    long long index = Engine::Mathf::RoundToInt(static_cast<float>(count - 1) * progress);
    // With 5 frames, progress 0.25 gives index 1, mirrored to 3.
    if (reverse) index = count - 1LL - index;
    // An empty storyboard has no valid index, so it ends here at whatever progress; 5 frames at
    // progress 1.5 do too, with index 6.
    if (index < 0 || index >= count) {
        // The same report as the sprite frame picker gives for a bad index.
        Engine::Debug::Log(Engine::Format("hi, AnimInd is bad, ind = {0}, spritesCount = {1}", index, count));
        throw std::out_of_range(Engine::Format("frame index {0} is outside the {1} frames of the storyboard", index, count));
    }
    return frames[static_cast<std::size_t>(index)];
}

int AnimationStoryboard::GetFrameAt(int ind)
{
    InitIfNeeded();
    if (ind < 0 || static_cast<std::size_t>(ind) >= frames.size())
        throw std::out_of_range(Engine::Format("frame index {0} is outside the {1} frames of the storyboard", ind, frames.size()));
    return frames[static_cast<std::size_t>(ind)];
}

void AnimationStoryboard::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<AnimationStoryboard>()) return;
    registry.Record<Item>("HalvornTools.ECSGame.AnimationStoryboard+Item", Reflect::Kind::SerializableRecord)
        .Field("startFrame", &Item::startFrame)
        .Field("endFrame", &Item::endFrame)
        .Field("_repeats", &Item::_repeats);
    // Only the items are described; the expanded list and its flag are left out and are built from
    // the items at run time.
    registry.Class<AnimationStoryboard>("HalvornTools.ECSGame.AnimationStoryboard")
        .Serializable()
        .Field("items", &AnimationStoryboard::items);
}

} // namespace HalvornTools::ECSGame
