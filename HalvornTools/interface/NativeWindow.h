#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine::UI {
class Button;
}

namespace HalvornTools::UI {

// A system-style dialog: made from a built-in template for one use and destroyed when closed.
// It lives outside the window root: not registered there, not hidden by other windows and not
// counted by Windows::anyShown. Several can be open at once.
class NativeWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> close;

    // Builds the built-in template named path (the dialog's class name) as a new scene root
    // and calls its Show(). Throws std::logic_error when there is no such template or its root
    // carries no NativeWindow.
    static NativeWindow* Show(const std::string& path);

    // Wires the close button to OnClosePressed (once, however often it is shown).
    virtual void Show();
    virtual void OnClosePressed();
    // Destroys the dialog.
    virtual void Close();
    void Update() override {}

protected:
    NativeWindow() = default;
    NativeWindow(const NativeWindow& other) = default;

private:
    Engine::Subscription closeSubscription_;
};

} // namespace HalvornTools::UI
