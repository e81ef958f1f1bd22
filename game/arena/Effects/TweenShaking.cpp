/*
 * Adds a tilt about the z axis to the base tween's scaling and starts the shake again after a
 * rest.
 */
#include "game/arena/Effects/TweenShaking.h"

#include <cmath>

namespace Roadix {

void TweenShaking::OnProgress(float p)
{
    TweenScale::OnProgress(p);
    if (Engine::Transform* target = tgt.Get()) {
        // The tilt is 0 at p = 0 and about 4.9 degrees at p = 1 with a deviation of 5.
        const float tilt = p * angleDeviation * std::cos(6.5f * p);
        target->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, tilt));
    }
}

void TweenShaking::Update()
{
    TweenScale::Update();
    if (!enabled || elapsed() < 2.0f * duration) return;
    // With a duration of 0.5 and a cooldown of 2, the shake ends at 1 s and restarts after 3 s.
    if (elapsed() - cooldown > 2.0f * duration) {
        SetEnabled(false);
        SetEnabled(true);
    }
    OnProgress(0.0f);
}

} // namespace Roadix
