/*
 * Gathers what a car's sensing circle touches between two ticks and turns it into one steering
 * decision. OnSenseCollision files a reported circle once, in a list chosen by its layer; the
 * filter and the index beside the lists serve to spot repeats. Tick then has Think choose a state
 * from those lists and Act carry it out on the car, moves the sensing circle to the new position
 * and empties the lists for the next round.
 */
#include "game/arena/AI/AIAgent.h"

#include "game/arena/AI/AIManager.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Debug/DebugUtils.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Random.h"

#include <algorithm>

namespace Roadix {

namespace {
using Engine::Vector3;

// How far ahead of an enemy's head a charge aims, and how near that point must be.
constexpr float kLeadDistance = 9;
// 11 squared, so that a squared distance can be compared without a root: a point 10 away (100) is
// charged, one exactly 11 away is not.
constexpr float kAttackDistanceSqr = 121;

} // namespace

void AIAgent::Inject(Di::Container& container)
{
    // A scene without the driver manager (a bare test scene) has drivers that are never ticked.
    AIManager* manager = container.TryResolve<AIManager>();
    Construct(manager, container.Resolve<CollisionEngine>(), container.Resolve<Settings>());
}

void AIAgent::Construct(AIManager& manager, CollisionEngine& engine, Settings& settingsHolder)
{
    Construct(&manager, engine, settingsHolder);
}

// Engine and manager are held as raw pointers, so their life tokens are taken along with them and
// tested before later calls. Without a manager managerLife_ stays empty, which reads as expired,
// and Start registers the driver nowhere.
void AIAgent::Construct(AIManager* manager, CollisionEngine& engine, Settings& settingsHolder)
{
    aiManager = manager;
    if (manager) managerLife_ = manager->LifeToken();
    collisionEngine = &engine;
    engineLife_ = engine.LifeToken();
    settings = &settingsHolder;
}

void AIAgent::Start()
{
    // The car is looked up on the parent object, since the driver sits on a piece below it.
    // Without one selfCar stays empty and Tick returns at once.
    Engine::Transform* parent = transform()->parent();
    selfCar = Engine::Ref<Car>(parent ? parent->gameObject()->GetComponent<Car>() : nullptr);
    if (aiManager) {
        aiManager->RegisterAgent(this);
        registered = true;
    }
    AddSenseCollider();
}

void AIAgent::AddSenseCollider()
{
    if (!collisionEngine || engineLife_.expired()) return;
    // The callback captures this, so the circle must leave the engine before the driver does;
    // OnDestroy sees to that.
    senseCollider = collisionEngine->CreateCircleCollider(
        selfCar.Get(), Position(), SENSE_COLLIDER_RADIUS, [this](CollisionEngineCollider& c) { OnSenseCollision(c); }, false,
        CollisionLayers::kSensor, CollisionLayers::kEverything, false, Engine::Color::magenta);
    // The car widens the circle with its own width from now on.
    if (Car* car = selfCar.Get()) car->SetSenseCollider(senseCollider);
}

void AIAgent::OnDestroy()
{
    if (senseCollider && collisionEngine && !engineLife_.expired()) collisionEngine->RemoveCollider(senseCollider);
    if (Car* car = selfCar.Get()) car->SetSenseCollider(nullptr);
    senseCollider.reset();
    if (registered && aiManager && !managerLife_.expired()) aiManager->UnegisterAgent(this);
    registered = false;
}

void AIAgent::OnSenseCollision(CollisionEngineCollider& collider)
{
    // A circle is reported once per cell it shares with the sensing circle: most reports
    // repeat one already seen, told apart by its address before anything is read from it.
    const ICollisionEngineCollider* sensed = &collider;
    if (Seen(sensed)) return;
    switch (collider.Layer()) {
    case CollisionLayers::kCarHead:
        // The list's size before push_back is the place the new entry is about to get, so the
        // value must be computed first. A third item is filed as 2 * 4 + 1 = 9, from which 9 % 4 =
        // 1 gives the list and 9 / 4 = 2 the place.
        Remember(sensed, static_cast<int>(foundEnemy.size()) * kListCount + kEnemies);
        foundEnemy.push_back({{sensed, collider.Center()}, Engine::Ref<Car>(collider.GetParent<Car>())});
        break;
    case CollisionLayers::kBonus:
        Remember(sensed, static_cast<int>(foundBonus.size()) * kListCount + kItems);
        foundBonus.push_back({sensed, collider.Center()});
        break;
    case CollisionLayers::kSolid:
        Remember(sensed, static_cast<int>(foundObstacle.size()) * kListCount + kObstacles);
        foundObstacle.push_back({sensed, collider.Center()});
        break;
    default: // magnet and sensing circles: remembered, so that their repeats are not read again
        Remember(sensed, kIgnored);
        ignoredSense_.push_back(sensed);
        break;
    }
}

// Runs once per circle, after Seen has said no, which keeps the filter's count of additions equal
// to the number of noted circles. Until the index is built it is skipped here, as IndexAll reads
// the lists anyway.
void AIAgent::Remember(const ICollisionEngineCollider* collider, int value)
{
    sensedFilter_.Add(collider);
    if (indexed_) sensedIndex_.Put(collider, value);
}

const ICollisionEngineCollider* AIAgent::ListedAt(int number, std::size_t at) const
{
    switch (number) {
    case kEnemies: return at < foundEnemy.size() ? foundEnemy[at].collider : nullptr;
    case kItems: return at < foundBonus.size() ? foundBonus[at].collider : nullptr;
    default: return at < foundObstacle.size() ? foundObstacle[at].collider : nullptr;
    }
}

template <class Visit>
void AIAgent::ForEachNoted(Visit&& visit) const
{
    // The values must follow the same formula as in OnSenseCollision, or ListedAt would look in
    // the wrong place.
    auto each = [&visit](const auto& list, int number) {
        for (std::size_t at = 0; at < list.size(); ++at)
            visit(list[at].collider, static_cast<int>(at) * kListCount + number);
    };
    each(foundEnemy, kEnemies);
    each(foundBonus, kItems);
    each(foundObstacle, kObstacles);
    for (const ICollisionEngineCollider* ignored : ignoredSense_) visit(ignored, kIgnored);
}

void AIAgent::IndexAll()
{
    sensedIndex_.Clear();
    ForEachNoted([this](const ICollisionEngineCollider* collider, int value) { sensedIndex_.Put(collider, value); });
    indexed_ = true;
}

// The index goes too, because an entry taken out of a list shifts the places of those behind it.
// Seen builds it again when it next needs it.
void AIAgent::FilterAll()
{
    sensedFilter_.Clear();
    ForEachNoted([this](const ICollisionEngineCollider* collider, int) { sensedFilter_.Add(collider); });
    sensedIndex_.Clear();
    indexed_ = false;
}

bool AIAgent::Seen(const ICollisionEngineCollider* collider)
{
    // Cheapest test first: a circle reported several times in a row is still the last entry of its
    // list.
    if ((!foundEnemy.empty() && foundEnemy.back().collider == collider) ||
        (!foundBonus.empty() && foundBonus.back().collider == collider) ||
        (!foundObstacle.empty() && foundObstacle.back().collider == collider) ||
        (!ignoredSense_.empty() && ignoredSense_.back() == collider))
        return true;
    // The lists were changed from outside (an entry added or taken out): file them afresh.
    const std::size_t noted = foundEnemy.size() + foundBonus.size() + foundObstacle.size() + ignoredSense_.size();
    // If one of five noted circles was erased from outside, the filter still counts 5 against 4
    // here and is refilled.
    if (sensedFilter_.size() != noted) FilterAll();
    // A no from the filter is final; a yes may come from other circles that share its bits, so it
    // has to be confirmed below.
    if (!sensedFilter_.MayHold(collider)) return false;
    // Unsure: a short look through the lists, or the index once they are long.
    if (noted <= kScanLimit) {
        auto holds = [collider](const auto& list) {
            return std::any_of(list.begin(), list.end(), [collider](const auto& s) { return s.collider == collider; });
        };
        return holds(foundEnemy) || holds(foundBonus) || holds(foundObstacle) ||
               std::find(ignoredSense_.begin(), ignoredSense_.end(), collider) != ignoredSense_.end();
    }
    if (!indexed_) IndexAll();
    const int value = sensedIndex_.Find(collider);
    if (value < 0) return false;
    if (value == kIgnored) return true;
    // A value of 130 means list 130 % 4 = 2, the obstacles, at place 130 / 4 = 32. The entry there
    // is compared again, so a place that now holds another circle does not count as seen.
    return ListedAt(value % kListCount, static_cast<std::size_t>(value / kListCount)) == collider;
}

Car* AIAgent::SelfCar() const { return selfCar.Get(); }

Vector3 AIAgent::Position() const { return transform()->position(); }
Vector3 AIAgent::Forward() const { return transform()->forward(); }

float AIAgent::GetAngleBetweenAgentAndPoint(Vector3 point) const
{
    // Height is dropped from both vectors, so the angle is measured on the ground plane.
    Vector3 to = point - Position();
    to.y = 0;
    Vector3 forward = Forward();
    forward.y = 0;
    return Vector3::SignedAngle(to, forward, Vector3::up);
}

float AIAgent::GetAngleBetweenAgentAndCollider(const ICollisionEngineCollider& collider) const
{
    return GetAngleBetweenAgentAndPoint(collider.Center());
}

// Adds to the sensing radius only what the car exceeds the standard segment radius by: at exactly
// CAR_SEGMENT_RADIUS the circle has 12, at half a unit more 12.5.
void AIAgent::RecalcColliderScale(float newRadius)
{
    if (senseCollider) senseCollider->WriteRadius(newRadius + SENSE_COLLIDER_RADIUS - Car::CAR_SEGMENT_RADIUS);
}

// A duration of zero or less means no timer: the action does not count as in progress and Act does
// not end it, so it lasts until the next decision replaces it. With 1.5 begun at time 10, the
// first Act at 11.5 or later stops it.
void AIAgent::BeginAction(AIAgentState state, float duration)
{
    StopAction();
    actionDuration = duration;
    actionStartTime = Engine::Time::time();
    actionStillInProgress = duration > 0;
    AgentState = state;
}

void AIAgent::StopAction()
{
    AgentState = AIAgentState::Idle;
    actionStillInProgress = false;
}

void AIAgent::Tick()
{
    Car* car = selfCar.Get();
    if (!car || !car->isSpawned) return;
    Think();
    Act();
    // Must come before ClearFoundLists, as the lines are drawn from the lists.
    if (settings && settings->debugSettings && settings->debugSettings->showFoundTargets) DrawDebug();
    UpdateSenseCollider();
    ClearFoundLists();
}

// The rules are tried in order of urgency and the first that applies ends the method, cutting
// short even a running idle turn. Obstacles and items are taken in the order reported, not by
// distance.
void AIAgent::Think()
{
    const AISettings* ai = settings ? settings->aiSettings.Get() : nullptr;
    const float cone = ai ? ai->obstacleAngleForOvercome : 45.0f;

    // 1. Turn away from the first obstacle inside the cone ahead.
    for (const Sensed& obstacle : foundObstacle) {
        // With a cone of 45, an obstacle at 30 degrees gives 1, one at -30 gives -1, and one at
        // exactly 45 either way is passed over. Dead ahead, at 0, counts as 1, so a head-on
        // obstacle still gets a turn.
        const float a = GetAngleBetweenAgentAndPoint(obstacle.center);
        int direction = 0;
        if (a >= 0 && a < cone) direction = 1;
        else if (a > -cone && a < 0) direction = -1;
        if (direction == 0) continue;
        overcomingDirection = static_cast<std::int8_t>(direction);
        BeginAction(AIAgentState::OvercomingObstacle, -1);
        return;
    }

    // 2. Charge a point ahead of a long enough enemy's head, each enemy on its own coin flip.
    const float section = settings && settings->carSettings ? settings->carSettings->SectionLength : 2.0f;
    Engine::Random& random = Engine::Random::Shared();
    for (const SensedCar& enemy : foundEnemy) {
        Car* other = enemy.car.Get();
        if (!other || !(other->maxCarLength > section)) continue;
        // Flipped anew each tick, so a charge may lapse on the next one. The draw comes from the
        // shared generator after the length test; moving it would change the later draws of a
        // seeded run.
        if (random.Range(0, 2) == 1) continue;
        // The head's present centre is preferred; the one noted when it was sensed serves if the
        // car has no head circle now.
        const Vector3 head = other->HeadCollider() ? other->HeadCollider()->Center() : enemy.center;
        // With the head at the origin and a direction of (1, 0, 0) the point is (9, 0, 0). A
        // driver at (9, 0, 10) is 100 away squared, under 121, and charges.
        const Vector3 lead = head + other->GetDirection() * kLeadDistance;
        Vector3 d = lead - Position();
        d.y = 0;
        if (d.sqrMagnitude() < kAttackDistanceSqr) {
            enemyAttackTarget = lead;
            BeginAction(AIAgentState::Attack, -1);
            return;
        }
    }

    // 3. Steer to the first sensed item.
    if (!foundBonus.empty()) {
        // Copied, because the list is emptied at the end of this tick.
        bonusTarget = foundBonus.front();
        BeginAction(AIAgentState::Feeding, -1);
        return;
    }

    // 4. Wander: a running idle turn goes on, else a new one the other way.
    if (actionStillInProgress) return;
    idleRotateDir = idleRotateDir <= 0 ? 1 : -1;
    const float minSpeed = ai ? ai->idleRotateMinSpeed : 0.1f;
    const float maxSpeed = ai ? ai->idleRotateMaxSpeed : 0.33f;
    const float minDuration = ai ? ai->idleRotateMinDuration : 0.3f;
    const float maxDuration = ai ? ai->idleRotateMaxDuration : 1.5f;
    idleRotateSpeedMult = random.Range(minSpeed, maxSpeed);
    BeginAction(AIAgentState::Idle, random.Range(minDuration, maxDuration));
}

void AIAgent::Act()
{
    Car* car = selfCar.Get();
    if (!car) return;
    // Reset on each call, so that the boost of a charge ends with the Attack state.
    car->ForceAcceleration = false;
    switch (AgentState) {
    case AIAgentState::Idle: car->Rotate(idleRotateDir, idleRotateSpeedMult); break;
    case AIAgentState::OvercomingObstacle: car->Rotate(overcomingDirection, 1); break;
    case AIAgentState::AttackDefense: car->Rotate(overcomingEnemyDirection, 1); break;
    case AIAgentState::Attack:
        car->RotateTo(enemyAttackTarget);
        car->ForceAcceleration = true;
        break;
    case AIAgentState::Feeding: car->RotateTo(bonusTarget.center); break;
    }
    // Checked after steering, so a timed action steers at least once however short it is. Think
    // then starts the next turn on the following tick.
    if (actionDuration > 0 && Engine::Time::time() - actionStartTime >= actionDuration) StopAction();
}

void AIAgent::UpdateSenseCollider()
{
    if (senseCollider && !engineLife_.expired()) senseCollider->SetCenter(Position());
}

void AIAgent::ClearFoundLists()
{
    // Lists, filter and index are emptied together; Seen relies on their agreeing.
    foundBonus.clear();
    foundObstacle.clear();
    foundEnemy.clear();
    ignoredSense_.clear();
    sensedFilter_.Clear();
    sensedIndex_.Clear();
    indexed_ = false;
}

void AIAgent::DrawDebug()
{
    const Vector3 from = Position();
    for (const SensedCar& s : foundEnemy) DebugUtils::DrawLine(from, s.center, Engine::Color::green);
    for (const Sensed& s : foundBonus) DebugUtils::DrawLine(from, s.center, Engine::Color::blue);
    for (const Sensed& s : foundObstacle) DebugUtils::DrawLine(from, s.center, Engine::Color::red);
}

} // namespace Roadix
