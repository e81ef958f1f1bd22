#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

namespace HalvornTools::UI {
class SafeRect;
}

namespace HalvornTools::DebugTools {

// Turns the debug panel a quarter turn on a landscape screen, so that it keeps its portrait
// layout. Once rotated it stays so.
class LanscapeDebugPanelView : public Engine::Behaviour {
public:
    Engine::Ref<HalvornTools::UI::SafeRect> safeRect;
    bool rotated = false;

    // Switches off every rect mask on the transform and below it, active or not.
    static void Init(Engine::Transform* transform);

    void OnEnable() override;
};

} // namespace HalvornTools::DebugTools
