#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class LayoutElement;
}

namespace HalvornTools::UI {

// Hides an element of a layout group so that the others close the gap: the visible content
// goes off and the element's layout entry is ignored, while the carrying object stays active.
class DisablableLayoutElement : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> shownParent;
    Engine::Ref<Engine::UI::LayoutElement> layoutElement;

    virtual void SetShown(bool shown);

    // Switches shownParent (when set), then the layout entry.
    static void SetShown(bool shown, Engine::GameObject* layoutParent, Engine::GameObject* shownParent,
                         Engine::Ref<Engine::UI::LayoutElement>& layoutElement);
    // The entry is the layout element given, else layoutParent's own (added when it has none),
    // stored back into layoutElement; it is ignored exactly while not shown.
    static void SetShown(bool shown, Engine::GameObject* layoutParent,
                         Engine::Ref<Engine::UI::LayoutElement>& layoutElement);
};

} // namespace HalvornTools::UI
