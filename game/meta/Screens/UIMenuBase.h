#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <functional>

namespace Engine::UI {
class Button;
}

namespace Roadix {

// A screen of the game: shown exactly while its object is active. The screen manager gives it
// an on-hide callback each time it shows it; Hide(true) runs that callback to move on, while
// Hide(false) only closes the screen.
class UIMenuBase : public Engine::Behaviour {
public:
    std::function<void()> onHide;
    bool visible = false;
    // Pressed by Enter and by Escape while the screen is the topmost one (either may be unset).
    Engine::Ref<Engine::UI::Button> defaultButton;
    Engine::Ref<Engine::UI::Button> closeButton;

    virtual void Show();
    virtual void Hide(bool goToMainMenu);

    // Clicks a button as the pointer would: only when it is shown and interactable.
    static bool Press(Engine::UI::Button* button);
};

} // namespace Roadix
