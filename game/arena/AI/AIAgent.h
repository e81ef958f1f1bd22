#pragma once

#include "game/arena/AI/AddressFilter.h"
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
    // Nothing to release, so the tick forgets a list without reading it.
    struct Sensed {
        const ICollisionEngineCollider* collider = nullptr; // identity only
        Engine::Vector3 center;
    };
    // The head circle of another car, with that car.
    struct SensedCar : Sensed {
        Engine::Ref<Car> car;
    };

    Car* SelfCar() const;
    const std::shared_ptr<CollisionEngineCircleCollider>& SenseCollider() const { return senseCollider; }
    const Sensed& BonusTarget() const { return bonusTarget; }
    // What the sensing circle touched in the last collision tick, each once, in the order
    // reported. Filled by OnSenseCollision, emptied by the driver's tick.
    std::vector<Sensed> foundBonus;
    std::vector<Sensed> foundObstacle;
    std::vector<SensedCar> foundEnemy;

private:
    void AddSenseCollider();
    void UpdateSenseCollider();
    void ClearFoundLists();
    // Whether collider was reported before since the last tick (listed or ignored).
    bool Seen(const ICollisionEngineCollider* collider);
    // Notes a circle first reported now, under the value it is indexed with.
    void Remember(const ICollisionEngineCollider* collider, int value);
    // The collider at place at in the list of number (kEnemies, kItems or kObstacles), or
    // nullptr past its end.
    const ICollisionEngineCollider* ListedAt(int number, std::size_t at) const;
    // visit(collider, value) for every listed and ignored circle, with its value in the index.
    template <class Visit>
    void ForEachNoted(Visit&& visit) const;
    // Files every listed and ignored circle in sensedIndex_.
    void IndexAll();
    // Fills the filter afresh with every listed and ignored circle and drops the index.
    void FilterAll();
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
    // The circles reported since the last tick: each listed one, and those no list takes
    // (ignoredSense_). The filter tells most new circles from those seen before; the index,
    // built only once the filter is unsure about one of many, holds each under its address: its place in its
    // list times kListCount plus the list's number, or kIgnored. Both are in step with the
    // lists while only OnSenseCollision and the tick change them, and made afresh when the
    // lists' sizes show another change.
    static constexpr int kEnemies = 0, kItems = 1, kObstacles = 2, kIgnored = 3, kListCount = 4;
    // Up to this many circles a look through the lists is cheaper than the index.
    static constexpr std::size_t kScanLimit = 64;
    AddressFilter sensedFilter_;
    AddressIndex sensedIndex_;
    bool indexed_ = false;
    std::vector<const ICollisionEngineCollider*> ignoredSense_;
    bool registered = false;
};

} // namespace Roadix
