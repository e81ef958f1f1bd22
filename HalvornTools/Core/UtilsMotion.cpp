/*
 * Animates a transform by turning progress into a position or a scale. Both coroutines read the
 * start value once, hand a step callback to AsyncUtils::SecondsWithProgress() and await it; only
 * that callback writes to the transform.
 */
#include "HalvornTools/Core/UtilsMotion.h"

#include "HalvornTools/Async/AsyncUtils.h"
#include "platform/engine/Ref.h"

#include <algorithm>
#include <functional>

namespace HalvornTools::Utils {

Engine::Task<> MovingTo(Engine::Transform* tr, Engine::Vector3 tgtPos, float duration, bool realtime, bool local)
{
    Engine::Ref<Engine::Transform> target(tr);
    const Engine::Vector3 start = local ? target->localPosition() : target->position();
    // From x = 2 to x = 6, a progress of 0.25 gives 2 + 4 * 0.25 = 3. Clamping makes a progress of
    // 1.2 count as 1, so the motion cannot overshoot.
    std::function<void(float)> step = [target, start, tgtPos, local](float p) {
        p = std::clamp(p, 0.0f, 1.0f);
        const Engine::Vector3 position = start + (tgtPos - start) * p;
        if (local)
            target->SetLocalPosition(position);
        else
            target->SetPosition(position);
    };
    // Made before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    Engine::Task<> progress = AsyncUtils::SecondsWithProgress(duration, std::move(step), realtime);
    co_await progress;
}

Engine::Task<> ScalingTo(Engine::Transform* tr, float tgtScale, float duration, bool realTime)
{
    Engine::Ref<Engine::Transform> target(tr);
    const float start = target->localScale().x;
    std::function<void(float)> step = [target, start, tgtScale](float p) {
        const float s = start + (tgtScale - start) * std::clamp(p, 0.0f, 1.0f);
        target->SetLocalScale(Engine::Vector3(s, s, s));
    };
    // A named task for the same reason as in MovingTo().
    Engine::Task<> progress = AsyncUtils::SecondsWithProgress(duration, std::move(step), realTime);
    co_await progress;
}

} // namespace HalvornTools::Utils
