#pragma once

#include "HalvornTools/interface/Effects/TweenScale.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

namespace Engine::UI {
class Graphic;
}

namespace Roadix {

// A press: the target snaps to tgtScale (and the graphic to tgtColor) within the first
// pressDuration share of the duration, returns over the rest, then the tween stops.
class PressButtonTween : public HalvornTools::UI::TweenScale {
public:
    Engine::Ref<Engine::UI::Graphic> tgtGraphics;
    Engine::Color tgtColor = Engine::Color::green;
    float pressDuration = 0.1f;
    // The graphic's colour before the press.
    Engine::Color startCol = Engine::Color::white;

    void OnEnabledChanged() override;
    void OnProgress(float progress) override;
    using TweenScale::OnProgress;
    void Update() override;
};

} // namespace Roadix
