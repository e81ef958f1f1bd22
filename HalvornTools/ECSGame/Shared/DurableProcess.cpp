/*
 * Converts a process's elapsed seconds to and from a progress of 0 to 1, and describes its record
 * for reflection.
 */
#include "HalvornTools/ECSGame/Shared/DurableProcess.h"

#include "platform/reflect/Registry.h"

#include <algorithm>

namespace HalvornTools::ECSGame {

float DurableProcess::progress() const
{
    // Keeps the division below away from a zero duration; the negated form also catches NaN.
    if (!(duration > 0)) return 1;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void DurableProcess::SetProgress(float value)
{
    // The upper bound is raised to 0 because clamp needs ordered bounds, so a negative duration
    // gives 0.
    elapsed = std::clamp(duration * value, 0.0f, std::max(0.0f, duration));
}

void DurableProcess::RegisterType(Reflect::Registry& registry)
{
    using P = DurableProcess;
    if (registry.Find<P>()) return;
    registry.Record<P>("HalvornTools.ECSGame.DurableProcess", Reflect::Kind::ComponentRecord)
        .Field("elapsed", &P::elapsed)
        .Field("duration", &P::duration)
        .Field("paused", &P::paused)
        .Field("_speedMinus1", &P::_speedMinus1)
        .Field("ticksOffline", &P::ticksOffline);
}

} // namespace HalvornTools::ECSGame
