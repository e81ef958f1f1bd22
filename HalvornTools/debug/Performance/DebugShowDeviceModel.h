#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace HalvornTools::DebugTools {

// Keeps the device model the system reports, for inspection.
class DebugShowDeviceModel : public Engine::Behaviour {
public:
    std::string deviceModel;

    void Update() override;
};

} // namespace HalvornTools::DebugTools
