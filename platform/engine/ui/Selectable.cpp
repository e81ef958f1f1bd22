/*
 * Tracks a control's interactable, pressed and selected state and turns the first two into a tint
 * on the target graphic. Pointer and enable events change the flags and then call RefreshState,
 * which picks the colour.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine::UI {

// Pressed and selected are left at their defaults, so a copy of a held control starts released and
// unselected.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other), targetGraphic(other.targetGraphic), transition(other.transition), colors(other.colors),
      interactable_(other.interactable_)
{
}

void Selectable::SetInteractable(bool value)
{
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) pressed_ = false;
    RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::RefreshState()
{
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != Transition::ColorTint) return;
    // Disabled wins over pressed, and pressed over normal.
    Color tint = !interactable_ ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    graphic->SetStateTint(tint * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshState();
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerUp(PointerEventData&)
{
    pressed_ = false;
    RefreshState();
}

void Selectable::OnSelect() { selected_ = true; }

void Selectable::OnDeselect() { selected_ = false; }

void Selectable::Awake()
{
    // A graphic assigned beforehand is kept; otherwise one on the same object is used.
    if (targetGraphic.IsEmpty())
        if (auto* graphic = GetComponent<Graphic>()) targetGraphic = Ref<Graphic>(graphic);
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable()
{
    // No release may arrive while disabled, so the press is dropped here.
    pressed_ = false;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetStateTint(Color::white);
}

} // namespace Engine::UI
