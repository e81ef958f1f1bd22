#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace Roadix {

class Settings;
class SkinManager;

// Turns the shown car preview while the pointer drags over the preview area: the automatic
// turning pauses for the drag and resumes after it.
class UISkinPreviewRotator : public Engine::Behaviour,
                             public Engine::UI::IBeginDragHandler,
                             public Engine::UI::IDragHandler,
                             public Engine::UI::IEndDragHandler {
public:
    SkinManager* skinManager = nullptr;
    Settings* settings = nullptr;

    // Degrees per pixel of horizontal movement; a drag to the left turns by a positive angle.
    float Speed() const;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
};

} // namespace Roadix
