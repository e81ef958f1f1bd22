/*
 * Keeps a switch and its two looks in step: Awake hooks the button, OnEnable draws the current
 * state, and a press writes the switch, redraws and then tells the listeners.
 */
#include "HalvornTools/Settings/ToggleView.h"

#include "platform/engine/ui/Button.h"

namespace HalvornTools {

void ToggleView::Awake()
{
    Engine::UI::Button* pressed = button.Get();
    if (!pressed) return;
    Engine::Ref<ToggleView> self(this);
    subscriptions_ += pressed->onClick.Subscribe([self] {
        if (self) self->OnTogglePressed();
    });
}

void ToggleView::OnEnable() { Refresh(); }

void ToggleView::OnTogglePressed()
{
    SetValue(!value());
    Refresh();
    // Read again rather than reused, so listeners get what the switch really holds after SetValue.
    onValueChanged.Invoke(value());
}

void ToggleView::Refresh()
{
    const bool on = value();
    if (Engine::GameObject* object = onParent.Get()) object->SetActive(on);
    if (Engine::GameObject* object = offParent.Get()) object->SetActive(!on);
}

} // namespace HalvornTools
