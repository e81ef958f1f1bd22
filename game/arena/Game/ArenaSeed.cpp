/*
 * Seeds the shared random generator from the fixed seed, if there is one, or from the steady
 * clock.
 */
#include "game/arena/Game/ArenaSeed.h"

#include "platform/engine/math/Random.h"

#include <chrono>

namespace Roadix {

void ArenaSeed::Apply()
{
    // This tests whether a seed is present, so a fixed seed of 0 counts too.
    if (fixed_) {
        Engine::Random::Shared().SetSeed(*fixed_);
        return;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    Engine::Random::Shared().SetSeed(static_cast<std::uint32_t>(ms.count()));
}

} // namespace Roadix
