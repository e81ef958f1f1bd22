#pragma once

#include "game/arena/Collision/CollisionEngineCollider.h"

namespace Roadix {

// A flat circle in the ground plane; contacts compare centres over all three coordinates.
class CollisionEngineCircleCollider : public CollisionEngineCollider {
public:
    CollisionEngineCircleCollider(bool isStatic, CollisionCallback action) : CollisionEngineCollider(isStatic, std::move(action))
    {
        shape_ = Shape::Circle;
    }

    float Radius() const { return radius_; }
    // Stores the radius and refiles the collider.
    void SetRadius(float radius);
    void UpdateRadius(float radius) { SetRadius(radius); }
    // Stores the radius without refiling: the cell range catches up at the next centre update.
    void WriteRadius(float radius)
    {
        radius_ = radius;
        if (IsStatic()) RefreshEntries();
    }
    // Stores all three coordinates and refiles the collider.
    void SetCenter(Engine::Vector3 center) override
    {
        center_ = center;
        UpdateNodes();
    }
    void UpdateCenter(Engine::Vector3 center) { SetCenter(center); }
    void SaveAABB()
    {
        prevMinAABB = MinAABB;
        prevMaxAABB = MaxAABB;
    }

    void CalcAABB() override;
    void DrawDebug() override;

    CollisionEngineNode::Index prevMinAABB;
    CollisionEngineNode::Index prevMaxAABB;

protected:
    bool ShapeTouches(const CollisionEngineCollider& other) const override;
};

} // namespace Roadix
