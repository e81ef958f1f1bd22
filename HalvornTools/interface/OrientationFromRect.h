#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace HalvornTools::UI {

// Copies the placement of one of two reference rects onto its own rect, when created and every
// frame: vertical on portrait screens (narrower than tall), horizontal on square and landscape
// ones.
class OrientationFromRect : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> vertical;
    Engine::Ref<Engine::UI::RectTransform> horizontal;

    Engine::UI::RectTransform* curr();

    // World position, anchors, anchored position and size delta of value onto curr; nothing
    // without value.
    static void Set(Engine::UI::RectTransform* curr, const Engine::UI::RectTransform* value);

    void Awake() override;
    void Update() override;

private:
    void Apply();

    Engine::Ref<Engine::UI::RectTransform> _curr;
};

} // namespace HalvornTools::UI
