#pragma once

#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace HalvornTools::UI {

// Draws attention: each cycle opens with a short shake (scale up and a wobbling turn about
// z) and spends the rest in gentle scale pulses.
class TweenShake : public TweenInTime {
public:
    // Optional; the own transform when unset or gone.
    Engine::Ref<Engine::Transform> tgt;
    float tgtActionScale = 1.2f;
    // Degrees.
    float shakeAngle = 5.0f;
    // Radians of the wobble's cosine over the whole shake phase.
    float shakeSpeed = 10.0f;
    // Share of each cycle spent shaking.
    float idleTimeFraction = 0.09f;
    float tgtIdleScale = 1.05f;
    int idleScaleLoops = 2;

    Engine::Transform* tr() const;

    void OnProgress(float progress) override;
    using TweenInTime::OnProgress;
    // A sawtooth 0 -> 1 per cycle.
    float GetProgress() override;
    // Ends inside the last idle pulse (after 1 - idleTimeFraction cycles) and snaps to rest.
    void PlayOnce() override;
};

} // namespace HalvornTools::UI
