/*
 * Splits each cycle at idleTimeFraction: up to it the target swells and wobbles about z, after it
 * the target pulses in scale without rotation.
 */
#include "HalvornTools/interface/Effects/TweenShake.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"

#include <cmath>

namespace HalvornTools::UI {

using Engine::Mathf;

Engine::Transform* TweenShake::tr() const
{
    if (Engine::Transform* target = tgt.Get()) return target;
    return transform();
}

float TweenShake::GetProgress()
{
    if (!(duration > 0.0f)) return 0.0f;
    const float x = elapsed() / duration;
    // Elapsed 2.5 with duration 2 gives 1.25, of which 0.25 is kept.
    return x - std::trunc(x);
}

void TweenShake::OnProgress(float p)
{
    Engine::Transform* target = tr();
    if (!target) return;
    const float f = idleTimeFraction;
    if (p > f) {
        // f is below 1 here, as p is at most 1.
        const float q = (p - f) / (1.0f - f);
        const float s = Mathf::Lerp(1.0f, tgtIdleScale, Mathf::PingPong(static_cast<float>(idleScaleLoops) * q, 1.0f));
        target->SetLocalScale(Engine::Vector3(s, s, s));
        target->SetLocalRotation(Engine::Quaternion::identity);
        return;
    }
    // Without a shake phase, progress 0 is the end of an empty shake: the rest pose.
    const float q = f > 0.0f ? p / f : 1.0f;
    // w climbs to 1 at q 0.5 and falls back to 0, so scale and angle are at rest at both ends of
    // the shake.
    const float w = Mathf::PingPong(2.0f * q, 1.0f);
    const float s = Mathf::Lerp(1.0f, tgtActionScale, w);
    target->SetLocalScale(Engine::Vector3(s, s, s));
    const float angle = Mathf::Lerp(0.0f, shakeAngle * std::cos(shakeSpeed * q), w);
    target->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void TweenShake::PlayOnce()
{
    // The fraction must stay below 1, because Update takes a loop count of 0 or less as endless.
    loopsCount = 1.0f - idleTimeFraction;
    SetEnabled(true);
}

} // namespace HalvornTools::UI
