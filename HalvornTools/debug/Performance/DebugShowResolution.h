#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::DebugTools {

// Shows "<width>x<height>" of the canvas's pixel rectangle, or of the screen without a canvas.
class DebugShowResolution : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Canvas> canvas;

    void OnEnable() override;
};

} // namespace HalvornTools::DebugTools
