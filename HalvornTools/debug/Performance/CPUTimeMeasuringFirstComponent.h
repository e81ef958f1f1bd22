#pragma once

#include "platform/engine/Behaviour.h"

#include <limits>

namespace HalvornTools::DebugTools {

// Starts the frame's script time: its Update runs before every other script's.
class CPUTimeMeasuringFirstComponent : public Engine::Behaviour {
public:
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void Update() override;
};

} // namespace HalvornTools::DebugTools
