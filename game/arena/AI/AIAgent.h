#pragma once

#include "game/arena/AI/AddressIndex.h"
#include "game/arena/Collision/CollisionEngineCircleCollider.h"
#include "game/arena/Collision/IDebuggable.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Roadix {

class AIManager;
class Car;
class CollisionEngine;
class Settings;

// The computer driver of a car, on its head piece. One large sensing circle reports what is
// near; each frame the driver turns away from an obstacle ahead, charges a point in front of a
// nearby enemy's head, steers to a sensed item, or wanders in alternating timed idle turns.
// It steers only through the car's turning and forced acceleration.
class AIAgent : public Engine::Behaviour, public Di::ITickable, public IDebuggable, public Di::IInjectable {
public:
    enum class AIAgentState : std::int32_t { Idle = 0, OvercomingObstacle = 1, AttackDefense = 2, Attack = 3, Feeding = 4 };

    static constexpr float SENSE_COLLIDER_RADIUS = 12;

    void Inject(Di::Container& container) override;
    void Construct(AIManager& manager, CollisionEngine& engine, Settings& settings);
    void Construct(AIManager* manager, CollisionEngine& engine, Settings& settings);

    void Start() override;
    void OnDestroy() override;

    // Called by the manager only.
    void Tick() override;
    void DrawDebug() override;

    void OnSenseCollision(CollisionEngineCollider& collider);
    // Signed degrees from the direction to the collider to the heading; positive when the
    // collider lies to the left of the heading.
    float GetAngleBetweenAgentAndCollider(const ICollisionEngineCollider& collider) const;
    float GetAngleBetweenAgentAndPoint(Engine::Vector3 point) const;
    void RecalcColliderScale(float newRadius);

    void BeginAction(AIAgentState state, float duration);
    void StopAction();
    void SetState(AIAgentState state) { AgentState = state; }

    void Think();
    void Act();

    AIAgentState AgentState = AIAgentState::Idle;
    std::int8_t overcomingDirection = 1;
    std::int8_t overcomingEnemyDirection = 1;
    Engine::Vector3 enemyAttackTarget;
    int idleRotateDir = 1;
    float idleRotateSpeedMult = 1;
    float actionDuration = 0;
    float actionStartTime = 0;
    bool actionStillInProgress = false;

    // A circle the sensing circle touched, as it was then. Circles are kept by value: one taken
    // or removed before the next tick is still steered by its last centre, never read again.
    struct Sensed {
        const ICollisionEngineCollider* collider = nullptr; // identity only
        Engine::Vector3 center;
        Engine::Ref<Car> car; // the owner of a head circle
    };

    Car* SelfCar() const;
    const std::shared_ptr<CollisionEngineCircleCollider>& SenseCollider() const { return senseCollider; }
    const Sensed& BonusTarget() const { return bonusTarget; }
    // What the sensing circle touched in the last collision tick, each once, in the order
    // reported. Filled by OnSenseCollision, emptied by the driver's tick.
    std::vector<Sensed> foundBonus;
    std::vector<Sensed> foundObstacle;
    std::vector<Sensed> foundEnemy;

private:
    void AddSenseCollider();
    void UpdateSenseCollider();
    void ClearFoundLists();
    // Whether list holds collider already (key: its entry in sensedIndex_).
    bool Lists(const std::vector<Sensed>& list, const ICollisionEngineCollider* collider, const void* key);
    // The key in sensedIndex_ of a collider in list number list (0 enemies, 1 items, 2 obstacles).
    static const void* KeyOf(const ICollisionEngineCollider* collider, std::uintptr_t list);
    Engine::Vector3 Position() const;
    Engine::Vector3 Forward() const;

    AIManager* aiManager = nullptr;
    CollisionEngine* collisionEngine = nullptr;
    std::weak_ptr<const void> engineLife_;
    std::weak_ptr<const void> managerLife_;
    Settings* settings = nullptr;
    Engine::Ref<Car> selfCar;
    std::shared_ptr<CollisionEngineCircleCollider> senseCollider;
    Sensed bonusTarget;
    // Each listed circle's place in its list, under its address marked with the list. In step
    // with the lists while only OnSenseCollision and the tick change them; indexed afresh when
    // their sizes show another change.
    AddressIndex sensedIndex_;
    bool registered = false;
};

} // namespace Roadix
