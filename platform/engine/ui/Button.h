#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace Engine::UI {

// Raises onClick when a press is released over it, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace Engine::UI
