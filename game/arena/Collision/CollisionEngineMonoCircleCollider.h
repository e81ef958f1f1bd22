#pragma once

#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/IInteractable.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"

#include <memory>

namespace Roadix {

// A solid circle on a scene object (an obstacle prop): a car whose head touches it dies
// without a killer. The circle is made before the object's first frame, at the object's
// position plus its rotated offset, and removed with the object.
class CollisionEngineMonoCircleCollider : public Engine::Behaviour, public IInteractable, public Di::IInjectable {
public:
    void Inject(Di::Container& container) override;
    void Construct(CollisionEngine& engine);

    void Start() override;
    void OnDestroy() override;
    void Interact(ICar* car) override;

    Engine::Vector3 offset;
    float radius = 1;
    std::shared_ptr<CollisionEngineCircleCollider> col;

private:
    CollisionEngine* collisionEngine_ = nullptr;
    std::weak_ptr<const void> engineLife_;
};

} // namespace Roadix
