#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace HalvornTools::UI {

// Swells its object while the pointer is down on it and shrinks it back after, at a speed in
// game time (so it stands still while the game is paused). It owns the object's local scale.
class ButtonScale : public Engine::Behaviour, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    // Scale while the pointer is down.
    float scale = 1.2f;
    float targetScale = 1.0f;
    float currScale = 1.0f;
    // Scale units per second of game time.
    float speed = 5.0f;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void Update() override;
};

} // namespace HalvornTools::UI
