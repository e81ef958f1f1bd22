#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace HalvornTools::UI {

// Base of buttons that show a window by its object name: the button on the same object shows
// Windows::Get(windowName) when clicked.
class OpenWindowButton : public Engine::Behaviour {
public:
    std::string windowName;

    void Awake() override;

protected:
    OpenWindowButton() = default;
    OpenWindowButton(const OpenWindowButton& other) = default;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::UI
