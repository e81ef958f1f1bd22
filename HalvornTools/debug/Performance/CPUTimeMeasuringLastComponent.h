#pragma once

#include "platform/engine/Behaviour.h"

#include <limits>

namespace HalvornTools::DebugTools {

// Ends the frame's script time: its LateUpdate runs after every other script's.
class CPUTimeMeasuringLastComponent : public Engine::Behaviour {
public:
    int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
    void LateUpdate() override;
};

} // namespace HalvornTools::DebugTools
