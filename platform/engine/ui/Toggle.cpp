/*
 * Funnels clicks and code changes through one setter, which ignores an unchanged value, so
 * listeners hear real changes only.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify)
{
    if (isOn_ == value) return;
    isOn_ = value;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.Get()) g->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    // Set returns early on an equal value, so a starting state is shown from here.
    ShowGraphic();
}

} // namespace Engine::UI
