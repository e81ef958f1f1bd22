#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}

namespace HalvornTools {

// A button that opens the settings window.
class OpenSettings : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> button;

    // Hooks the button when there is one.
    void Awake() override;
    virtual void OnOpenSettingsPressed();

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools
