/*
 * Ties one circle in the collision engine to a scene object's life: injection supplies the engine,
 * Start files the circle, and OnDestroy takes it out.
 */
#include "game/arena/Collision/CollisionEngineMonoCircleCollider.h"

#include "game/arena/Car/ICar.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Roadix {

void CollisionEngineMonoCircleCollider::Inject(Di::Container& container)
{
    Construct(container.Resolve<CollisionEngine>());
}

void CollisionEngineMonoCircleCollider::Construct(CollisionEngine& engine)
{
    collisionEngine_ = &engine;
    engineLife_ = engine.LifeToken();
}

void CollisionEngineMonoCircleCollider::Start()
{
    // Without a living engine no circle is made, and a repeated call keeps the first one.
    if (!collisionEngine_ || engineLife_.expired() || col) return;
    Engine::Transform* t = transform();
    const Engine::Vector3 center = t->position() + t->localRotation() * offset;
    col = collisionEngine_->CreateCircleCollider(this, center, radius, nullptr, true, CollisionLayers::kSolid,
                                                 CollisionLayers::kEverything);
}

void CollisionEngineMonoCircleCollider::OnDestroy()
{
    // The raw engine pointer may outlive its engine, so the token is checked before the pointer is
    // used.
    if (col && !engineLife_.expired()) collisionEngine_->RemoveCollider(col);
    col.reset();
}

void CollisionEngineMonoCircleCollider::Interact(ICar* car)
{
    if (car) car->Die(nullptr);
}

} // namespace Roadix
