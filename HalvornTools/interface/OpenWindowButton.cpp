/*
 * Connects the button on the same object to a window found by name, and fails with an exception
 * when either is absent.
 */
#include "HalvornTools/interface/OpenWindowButton.h"

#include "HalvornTools/interface/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

#include <stdexcept>

namespace HalvornTools::UI {

void OpenWindowButton::Awake()
{
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) throw std::logic_error("OpenWindowButton on " + name() + " needs a button on its object");
    Engine::Ref<OpenWindowButton> self(this);
    subscriptions_ += button->onClick.Subscribe([self] {
        if (!self) return;
        // The lookup waits for the click, so the window may be created, and windowName set, after
        // this component wakes.
        Window* window = Windows::Get(self->windowName);
        if (!window) throw std::logic_error("No window named " + self->windowName + " under the window root");
        window->SetShown(true);
    });
}

} // namespace HalvornTools::UI
