#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Toggle.h"

#include <functional>

namespace HalvornTools::DebugTools {

// Calls action with the toggle's state at once and again at every change.
class ToggleBind {
public:
    ToggleBind(Engine::UI::Toggle* toggle, std::function<void(bool)> action);

    Engine::Ref<Engine::UI::Toggle> toggle;
    std::function<void(bool)> action;
    // Ends with the bind.
    Engine::Subscription subscription;

    // False when the toggle is gone.
    bool isOn() const;
};

} // namespace HalvornTools::DebugTools
