#include "game/arena/Collision/CollisionEngineCircleCollider.h"

#include "game/arena/Debug/DebugUtils.h"
#include "game/arena/Collision/CollisionGrid.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Roadix {

namespace {
// floor(value) as a cell index, kept within [-1, count] so that far or broken positions
// give an empty range instead of an overflowing conversion. Without a call into the maths
// library: a circle is refiled on every move.
int CellOf(float value, int count)
{
    if (!(value >= -1.f)) return -1; // NaN too
    if (value >= static_cast<float>(count)) return count;
    const int truncated = static_cast<int>(value);
    return truncated - (static_cast<float>(truncated) > value ? 1 : 0);
}
} // namespace

void CollisionEngineCircleCollider::SetRadius(float radius)
{
    radius_ = radius;
    UpdateNodes();
}

void CollisionEngineCircleCollider::CalcAABB()
{
    if (!grid_) return;
    const float s = grid_->nodeSizeScaler;
    const float w = grid_->halfWidth;
    const float l = grid_->halfLength;
    int minX = std::max(0, CellOf((center_.x - radius_ + w) * s, grid_->widthCount));
    int minZ = std::max(0, CellOf((center_.z - radius_ + l) * s, grid_->heightCount));
    int maxX = std::min(grid_->widthCount - 1, CellOf((center_.x + radius_ + w) * s, grid_->widthCount));
    int maxZ = std::min(grid_->heightCount - 1, CellOf((center_.z + radius_ + l) * s, grid_->heightCount));
    if (std::isnan(center_.x) || std::isnan(center_.z) || std::isnan(radius_)) {
        minX = minZ = 0;
        maxX = maxZ = -1;
    }
    MinAABB = {minX, minZ};
    MaxAABB = {maxX, maxZ};
}

bool CollisionEngineCircleCollider::ShapeTouches(const CollisionEngineCollider& other) const
{
    const auto& circle = static_cast<const CollisionEngineCircleCollider&>(other);
    const float reach = radius_ + circle.radius_;
    return (center_ - circle.center_).sqrMagnitude() <= reach * reach;
}

void CollisionEngineCircleCollider::DrawDebug()
{
    Engine::Color color;
    if (DebugColor) color = *DebugColor;
    else if (IsStatic()) {
        if (Layer() == CollisionLayers::kBonus) return;
        color = Engine::Color::blue;
    } else color = Engine::Color::green;
    DebugUtils::DrawCircle(center_, radius_, color);
}

} // namespace Roadix
