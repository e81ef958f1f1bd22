#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/EventData.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Canvas;
}

namespace HalvornTools::UI {

// Which UI objects lie under the fingers (or the mouse).
class UIUnderPos : public ComponentHasInstance<UIUnderPos> {
public:
    // Hits whose root object is this canvas's object are left out.
    Engine::Ref<Engine::UI::Canvas> rootOfWorld;
    std::vector<Engine::Ref<Engine::GameObject>> uiUnderFingers;
    float underFingersLastTime = -1.0f;
    std::vector<Engine::UI::RaycastResult> hits;

    bool FingersAboveUI();
    // Every object under every current touch (the mouse without touch support), front-most
    // first per pointer; an object under two fingers comes twice. Found again whenever real
    // time has moved on since the last query.
    void IterateUIUnderFingers(const std::function<void(Engine::GameObject*)>& onUIUnderPos);
    // Every UI object at the screen position (z ignored), front-most first; nothing without
    // an event system.
    void IterateUIUnderPos(Engine::Vector3 screenPos, const std::function<void(Engine::GameObject*)>& onUIUnderPos);
};

} // namespace HalvornTools::UI
