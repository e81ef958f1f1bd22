#pragma once

#include "HalvornTools/interface/Effects/TweenScale.h"

namespace Roadix {

// A shake for interface elements: two ping-pong cycles of the duration with a tilt of up to
// angleDeviation degrees, a rest of cooldown seconds, then again, for as long as it runs.
class TweenShaking : public HalvornTools::UI::TweenScale {
public:
    float angleDeviation = 5.0f;
    float cooldown = 2.0f;
    float cosMultiplier = 0.0f;

    void OnProgress(float progress) override;
    using TweenScale::OnProgress;
    void Update() override;
};

} // namespace Roadix
