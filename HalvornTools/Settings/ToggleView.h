#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}

namespace HalvornTools {

// An on/off view of one switch: a press of the button flips the switch, and the on or the off
// look is active to match. The view shows the switch as it was when it was last enabled or
// pressed; a change made elsewhere shows on the next enable.
class ToggleView : public Engine::Behaviour {
public:
    // Raised after a press with the switch read again.
    Engine::Event<bool> onValueChanged;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::GameObject> onParent;
    Engine::Ref<Engine::GameObject> offParent;

    // The switch the view shows and flips.
    virtual bool value() const = 0;
    virtual void SetValue(bool value) = 0;

    // Hooks the button when there is one.
    void Awake() override;
    void OnEnable() override;
    virtual void OnTogglePressed();
    // The on look while the switch is on, the off look while it is off; a missing look is
    // skipped. A window whose toggles share a switch refreshes them all after a press.
    void Refresh();

protected:
    ToggleView() = default;
    ToggleView(const ToggleView& other) = default;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools
