/*
 * Holds the colliders and drives their contact tests over a shared grid. A new circle is filed in
 * its cells, then listed in colliders_ and, unless static, in activeColliders_; Tick walks a
 * snapshot of the active ones, whose callbacks may unregister others. An unregistered collider
 * moves from colliders_ to collidersForRemove_, until the removal step takes it out of the cells
 * and marks it retired. registryIndex_ has to match the collider's place in colliders_, as
 * unregistering finds it by that number.
 */
#include "game/arena/Collision/CollisionEngine.h"

#include <algorithm>

namespace Roadix {

namespace {
// Without map settings the extents come from a default-constructed MapSettings, so the grid still
// gets a size.
float MapHalfWidth(const Settings& settings)
{
    return settings.mapSettings ? settings.mapSettings->mapWidth : MapSettings().mapWidth;
}
float MapHalfLength(const Settings& settings)
{
    return settings.mapSettings ? settings.mapSettings->mapLength : MapSettings().mapLength;
}
} // namespace

CollisionEngine::CollisionEngine(Settings& settings)
    : CollisionEngine(settings.nodeSize, MapHalfWidth(settings), MapHalfLength(settings))
{
    settings_ = Engine::Ref<Settings>(&settings);
}

CollisionEngine::CollisionEngine(float nodeSize, float mapHalfWidth, float mapHalfLength)
    : grid_(std::make_shared<CollisionGrid>(nodeSize, mapHalfWidth, mapHalfLength))
{
}

CollisionEngine::~CollisionEngine()
{
    // Colliders that owners still hold stay valid; they just leave the grid.
    for (auto& collider : colliders_) collider->UnregisterFromActiveNodes();
    // Queued colliders have left colliders_ but are still filed, so they need a pass of their own.
    for (auto& collider : collidersForRemove_) collider->UnregisterFromActiveNodes();
}

std::shared_ptr<CollisionEngineCircleCollider> CollisionEngine::CreateCircleCollider(
    IInteractable* parent, Engine::Vector3 center, float radius, CollisionCallback action, bool isStatic, int layer,
    int layerMask, [[maybe_unused]] bool deep, std::optional<Engine::Color> color)
{
    auto collider = std::make_shared<CollisionEngineCircleCollider>(isStatic, nullptr);
    collider->SetParent(parent);
    collider->SetLayer(layer);
    collider->SetActiveLayer(layerMask);
    // Grid, centre and radius must be set before UpdateNodes, which computes the cell range from
    // them and does nothing without a grid. Owner and layer come earlier too, because filing
    // copies them into the cells.
    collider->grid_ = grid_;
    collider->center_ = Engine::Vector3(center.x, 0, center.z);
    collider->WriteRadius(radius);
    collider->UpdateNodes();
    collider->action_ = std::move(action);
    collider->DebugColor = color;
    RegisterCollider(collider);
    return collider;
}

void CollisionEngine::RegisterCollider(const std::shared_ptr<CollisionEngineCollider>& collider)
{
    // A second registration would list the collider twice, and a retired one can no longer be
    // filed, so both are turned away.
    if (!collider || collider->registryIndex_ >= 0 || collider->retired_) return;
    if (!collider->grid_) collider->grid_ = grid_;
    collider->registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(collider);
    if (!collider->IsStatic()) activeColliders_.push_back(collider);
}

void CollisionEngine::UnregisterCollider(CollisionEngineCollider* collider)
{
    if (!collider) return;
    // Marked first, so that the cells' copies carry the flag and a walk in progress skips the
    // collider. One that was never registered is marked but not queued.
    if (!collider->IsRemoved) collider->Remove();
    const int index = collider->registryIndex_;
    if (index < 0 || collider->queued_) return;
    collider->queued_ = true;
    // Out of the registered list at once (swap with the last), kept alive in the queue.
    std::shared_ptr<CollisionEngineCollider> held = std::move(colliders_[static_cast<std::size_t>(index)]);
    // With five colliders and index 1, the one in slot 4 moves to slot 1 and its registryIndex_
    // becomes 1. If the collider is itself the last, there is nothing to move.
    if (static_cast<std::size_t>(index) + 1 != colliders_.size()) {
        colliders_[static_cast<std::size_t>(index)] = std::move(colliders_.back());
        colliders_[static_cast<std::size_t>(index)]->registryIndex_ = index;
    }
    colliders_.pop_back();
    collider->registryIndex_ = -1;
    collidersForRemove_.push_back(std::move(held));
}

std::uint64_t CollisionEngine::ContactsReported() const
{
    return grid_->reports;
}

bool CollisionEngine::Disabled() const
{
    const Settings* settings = settings_.Get();
    // No settings holder means the engine runs.
    if (!settings) return false;
    const OptimizationSettings* optimization = settings->optimizationSettings.Get();
    return optimization && optimization->disableCollisionEngine;
}

void CollisionEngine::Tick()
{
    // The removal step is skipped as well, so queued colliders wait until a tick runs with the
    // engine enabled.
    if (Disabled()) return;
    // A snapshot: colliders made during the walk first tick next frame; every one in it stays
    // alive (registered or queued) until the removal step below.
    tickSnapshot_.clear();
    // Raw pointers in a separate list, because a callback that creates a collider can make
    // activeColliders_ reallocate during the walk.
    for (const auto& collider : activeColliders_) tickSnapshot_.push_back(collider.get());
    for (CollisionEngineCollider* collider : tickSnapshot_)
        if (!collider->IsRemoved) collider->Tick();
    tickSnapshot_.clear();
    ColliderRemoveComplete();
    DrawDebug();
}

void CollisionEngine::ColliderRemoveComplete()
{
    if (collidersForRemove_.empty()) return;
    // Swapped with a list kept between ticks, so that neither loses its room.
    std::vector<std::shared_ptr<CollisionEngineCollider>>& removed = removing_;
    // Anything queued from here on lands in the emptied list and waits for the next removal step.
    removed.swap(collidersForRemove_);
    for (const auto& collider : removed) {
        if (!collider->IsStatic()) {
            auto it = std::find(activeColliders_.begin(), activeColliders_.end(), collider);
            if (it != activeColliders_.end()) activeColliders_.erase(it);
        }
        collider->UnregisterFromActiveNodes();
        // An owner may still hold the collider and move it; this flag keeps UpdateNodes from
        // filing it again.
        collider->retired_ = true;
    }
    removed.clear();
}

void CollisionEngine::DrawDebug()
{
    const Settings* settings = settings_.Get();
    if (!settings) return;
    const DebugSettings* debug = settings->debugSettings.Get();
    if (!debug) return;
    const int passes = (debug->showNodes ? 1 : 0) + (debug->showColliders ? 1 : 0);
    for (int pass = 0; pass < passes; ++pass)
        for (const CollisionEngineNode& node : grid_->nodes)
            if (!node.IsEmpty()) node.DrawDebug(*grid_);
}

} // namespace Roadix
