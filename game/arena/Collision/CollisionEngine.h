#pragma once

#include "game/arena/Collision/CollisionEngineCircleCollider.h"
#include "game/arena/Collision/CollisionGrid.h"
#include "game/arena/Collision/IDebuggable.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Roadix {

// The arena's contact engine: flat circles filed in a uniform grid over the map. Every tick
// each non-static circle is tested against the circles sharing its cells and its callback
// gets each one it touches, every tick for as long as the contact lasts, once per shared
// cell. There is no physics response. Unregistering is deferred to the end of the tick (or
// of the next tick), so callbacks may end colliders while cells are walked.
//
// One per arena scene, made by the container (eager) and ticked at order -10.
class CollisionEngine : public ICollisionEngine, public Di::ITickable, public IDebuggable {
public:
    using InjectConstructor = Di::InjectConstructor<Settings&>;

    // The grid from the settings' cell size and map half extents, taken once; the switches
    // (disableCollisionEngine, the debug outlines) are read every tick.
    explicit CollisionEngine(Settings& settings);
    // A grid without a settings holder (every switch off).
    CollisionEngine(float nodeSize, float mapHalfWidth, float mapHalfLength);
    ~CollisionEngine() override;
    CollisionEngine(const CollisionEngine&) = delete;
    CollisionEngine& operator=(const CollisionEngine&) = delete;

    // A circle filed and registered at once; the y of center is dropped. deep has no effect.
    std::shared_ptr<CollisionEngineCircleCollider> CreateCircleCollider(IInteractable* parent, Engine::Vector3 center,
                                                                        float radius, CollisionCallback action,
                                                                        bool isStatic, int layer, int layerMask,
                                                                        bool deep = false,
                                                                        std::optional<Engine::Color> color = {});
    void RegisterCollider(const std::shared_ptr<CollisionEngineCollider>& collider);
    // Marks the collider removed and queues it: it leaves the registered list at once, its
    // cells and the active list at the next removal step. Twice, or for nullptr, is harmless.
    void UnregisterCollider(CollisionEngineCollider* collider);
    void RemoveCollider(CollisionEngineCollider* collider) { UnregisterCollider(collider); }
    template <class T> void RemoveCollider(const std::shared_ptr<T>& collider) { UnregisterCollider(collider.get()); }

    void Tick() override;
    void DrawDebug() override;

    int nodesWidthCount() const { return grid_->widthCount; }
    int nodesHeightCount() const { return grid_->heightCount; }
    float nodeSizeScaler() const { return grid_->nodeSizeScaler; }
    // The grid's half extents (the map's plus one cell) and full extents.
    float mapWidth() const { return grid_->halfWidth; }
    float mapLength() const { return grid_->halfLength; }
    float mapWidthFull() const { return 2 * grid_->halfWidth; }
    float mapLengthFull() const { return 2 * grid_->halfLength; }
    const CollisionEngineNode& Node(int x, int z) const { return grid_->Node(x, z); }

    std::size_t collidersCount() const { return colliders_.size(); }
    std::size_t activeCollidersCount() const { return activeColliders_.size(); }
    std::size_t removeQueueCount() const { return collidersForRemove_.size(); }
    // Contacts reported by every tick so far (each callback call counts): what a tick's cost
    // grows with besides the colliders.
    std::uint64_t ContactsReported() const;

    // Expires with the engine: objects that may outlive it (components of the scene) test it
    // before they call in.
    std::weak_ptr<const void> LifeToken() const { return life_; }

    bool IsSimulate = false;
    bool IsDebug = false;

private:
    bool Disabled() const;
    void ColliderRemoveComplete();

    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
    Engine::Ref<Settings> settings_;
    std::shared_ptr<CollisionGrid> grid_;
    std::vector<std::shared_ptr<CollisionEngineCollider>> colliders_;
    std::vector<std::shared_ptr<CollisionEngineCollider>> activeColliders_;
    // Kept alive here until the removal step takes them out of their cells.
    std::vector<std::shared_ptr<CollisionEngineCollider>> collidersForRemove_;
    std::vector<std::shared_ptr<CollisionEngineCollider>> removing_;
    std::vector<CollisionEngineCollider*> tickSnapshot_;
};

} // namespace Roadix
