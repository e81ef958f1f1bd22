#pragma once

#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Graphic.h"

namespace HalvornTools::UI {

// Colour of an image or text label from the colour it had when created (startCol) to
// tgtColor; stopping puts the start colour back.
class TweenColor : public TweenInTime {
public:
    Engine::Ref<Engine::UI::Graphic> tgt;
    Engine::Color tgtColor = Engine::Color::white;
    Engine::Color startCol = Engine::Color::white;

    void OnEnabledChanged() override;
    void OnProgress(float progress) override;
    using TweenInTime::OnProgress;
    void Awake() override;
};

} // namespace HalvornTools::UI
