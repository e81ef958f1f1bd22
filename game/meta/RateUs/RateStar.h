#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace Engine {
class GameObject;
}

namespace Roadix {

// One star of the rate-us window: a tap tells the window which star it is.
class RateStar : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    using IntEvent = Engine::Event<int>;

    // The lit look.
    Engine::Ref<Engine::GameObject> ActiveStar;
    // Raised with index on a tap.
    IntEvent eSelected;
    // The star's position in its window (0 to 4); set by the window.
    int index = -1;

    void SetActive(bool active);
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
};

} // namespace Roadix
