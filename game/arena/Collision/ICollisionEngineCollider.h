#pragma once

#include "game/arena/Collision/IInteractable.h"
#include "platform/engine/math/Vector3.h"

namespace Roadix {

// What a contact callback and an owner see of a collider.
class ICollisionEngineCollider {
public:
    virtual ~ICollisionEngineCollider() = default;
    virtual bool IsStatic() const = 0;
    // The owner; nullptr when none or when it has been destroyed.
    virtual IInteractable* Parent() const = 0;
    virtual void SetParent(IInteractable* parent) = 0;
    virtual int Layer() const = 0;
    virtual void SetLayer(int layer) = 0;
    virtual Engine::Vector3 Center() const = 0;
    virtual void SetCenter(Engine::Vector3 center) = 0;
    virtual bool IsHead() const = 0;
    virtual void SetIsHead(bool isHead) = 0;
    // Tests the contact and, when there is one, calls this collider's callback with other.
    virtual bool CheckForIntersect(ICollisionEngineCollider& other) = 0;
};

// The collision engine as a marker for the container.
class ICollisionEngine {
public:
    virtual ~ICollisionEngine() = default;
};

} // namespace Roadix
