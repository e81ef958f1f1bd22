#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace HalvornTools::UI {

// Stretches its rect over its parent once, when created.
class FillParentRect : public Engine::Behaviour {
public:
    // The rect covers its parent exactly, unrotated, at scale 1.
    static void Fill(Engine::UI::RectTransform* rect);

    void Awake() override;
};

// Stretches its rect over its parent every frame.
class FillParentRectAlways : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> rect;

    void Awake() override;
    void Update() override;
};

} // namespace HalvornTools::UI
