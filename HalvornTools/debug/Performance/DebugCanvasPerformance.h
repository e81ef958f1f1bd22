#pragma once

#include "HalvornTools/debug/Performance/DebugPickSwitch.h"
#include "platform/engine/ui/Canvas.h"

namespace HalvornTools::DebugTools {

// Picks one root canvas of the loaded scenes (templates left out) and switches it on or off.
class DebugCanvasPerformance : public DebugPickSwitch<Engine::UI::Canvas> {
protected:
    std::string plural() const override { return "canvases"; }
    bool Lists(const Engine::UI::Canvas& canvas) const override
    {
        return canvas.isRootCanvas() && canvas.gameObject()->name().find("Template") == std::string::npos;
    }
};

} // namespace HalvornTools::DebugTools
