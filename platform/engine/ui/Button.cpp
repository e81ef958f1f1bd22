/*
 * Passes pointer clicks on to onClick unless the button isn't interactable.
 */
#include "platform/engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData&)
{
    if (!IsInteractable()) return;
    onClick.Invoke();
}

} // namespace Engine::UI
