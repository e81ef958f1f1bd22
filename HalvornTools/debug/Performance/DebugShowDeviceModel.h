#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace HalvornTools::DebugTools {

// Keeps the device model the system reports, for inspection, and shows it in text when one
// is set (there is no inspector in the running game).
class DebugShowDeviceModel : public Engine::Behaviour {
public:
    std::string deviceModel;
    Engine::Ref<Engine::UI::Text> text;

    void Update() override;
};

} // namespace HalvornTools::DebugTools
