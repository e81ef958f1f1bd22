#pragma once

#include "HalvornTools/debug/Performance/DebugPickSwitch.h"
#include "platform/engine/sdl/Camera.h"

namespace HalvornTools::DebugTools {

// Picks one camera of the loaded scenes and switches it on or off.
class DebugCamerasPerformance : public DebugPickSwitch<Engine::Camera> {
protected:
    std::string plural() const override { return "cameras"; }
};

} // namespace HalvornTools::DebugTools
