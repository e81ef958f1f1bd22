#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}

namespace HalvornTools::RateApp {

// A button that opens the store page and then tells its listeners.
class RateAppButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Event<> onPressed;

    virtual void OnRatePressed();
    void Awake() override;

private:
    Engine::Subscription click_;
};

} // namespace HalvornTools::RateApp
