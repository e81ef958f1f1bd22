#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace HalvornTools::VFX {

class VFXPool;

// One copy of a particle effect: shown at a world position for duration seconds of scaled
// time, then hidden and handed back to the pool that showed it.
class VFXView : public Engine::Behaviour {
public:
    // Seconds of one showing; measured on the template (MeasureDuration) when it is built.
    float duration = -1.0f;
    // The pool that showed this copy last; empty for a view no pool has shown.
    Engine::Ref<VFXPool> pool;
    float remaining = 0.0f;

    // Activating the object starts its particle systems.
    void Show(Engine::Vector3 pos, VFXPool* pool);
    // The longest duration among the particle systems on this object and below that are
    // switched on (0 without any). Done once when the template is built: showing a copy
    // never measures.
    void MeasureDuration();

    void Update() override;

private:
    // Every object from below up to (not including) this view is on by its own flag.
    bool ActiveBelowView(const Engine::Transform* below) const;
};

} // namespace HalvornTools::VFX
