/*
 * Runs one car as a trail of points, from the tail at the front of the list to the head at its
 * back, with collider circles in the same order and carLength2 as the running sum of the segments.
 * Construct must come before InitCar, which reads the settings and builds the pieces, circles and
 * first section. Update then moves the head, extends the trail behind it, trims the tail and
 * places the rest to match. Growth raises maxCarLength, from which the scale and the radii follow.
 * Dispose and OnDestroy both end by taking the circles out of the engine.
 */
#include "game/arena/Car/Car.h"
#include "game/arena/Car/CarColoring.h"
#include "game/arena/Car/CarPieces.h"

#include "HalvornTools/debug/Performance/BudgetedObject.h"
#include "HalvornTools/debug/SceneBrowser/DisablableObject.h"
#include "game/arena/AI/AIAgent.h"
#include "game/arena/Drawing/CarBodyArt.h"
#include "game/arena/Drawing/CarPieceShader.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace Roadix {

namespace {
using Engine::Vector3;
using Engine::Vector4;

Vector3 Xyz(const Vector4& p) { return {p.x, p.y, p.z}; }
float Dist(const Vector4& a, const Vector4& b) { return Vector3::Distance(Xyz(a), Xyz(b)); }
// A zero vector stays zero instead of dividing by zero; RandomMove and RotateCarBack test for that
// result.
Vector3 Unit(Vector3 v)
{
    const float length = v.magnitude();
    return length > 0 ? v / length : Vector3::zero;
}
} // namespace

void Car::Inject(Di::Container& container)
{
    const Engine::Template* arrow = container.TryResolve<Engine::Template>(Di::Id("CarArrow"));
    const Engine::Template* boom = container.TryResolve<Engine::Template>(Di::Id("BoomEffect"));
    Construct(&container, container.Resolve<Settings>(), container.TryResolve<ISteeringInput>(),
              container.TryResolve<ICarBonuses>(), container.TryResolve<ICarPlayerStats>(),
              container.Resolve<CollisionEngine>(), arrow, boom, container.TryResolve<ICarFollowCamera>());
}

// The settings and the collision engine come as references and are required. The container,
// steering, bonuses, arrow and camera may be null and are tested where they are used.
void Car::Construct(Di::Container* container, Settings& settingsHolder, ISteeringInput* steering, ICarBonuses* bonuses,
                    ICarPlayerStats* stats, CollisionEngine& engine, const Engine::Template* arrow,
                    const Engine::Template* boom, ICarFollowCamera* camera)
{
    diContainer = container;
    settings = Engine::Ref<Settings>(&settingsHolder);
    joystick = steering;
    bonusManager = bonuses;
    playerMeta = stats;
    collisionEngine = &engine;
    engineLife_ = engine.LifeToken();
    carArrowPrefab = arrow;
    bbomEffectPrefab = boom;
    playerCamera = camera;
}

const CarSettings& Car::carSettings() const
{
    return *settings->carSettings;
}

float Car::carSectionLength() const { return carSettings().SectionLength; }
float Car::CAR_MAGNET_DIFF() const { return carSettings().magnetRadius - 1.5f; }

float Car::MaxCarLength() const
{
    // The limit is at least one section but never above the present length, so a trail still
    // growing is not trimmed. With a limit of 5, a length of 3 gives 3 and a length of 6 gives 5.
    return std::min(carLength2, std::max(carSettings().SectionLength, maxCarLength));
}

bool Car::CanAccelerate() const { return maxCarLength > carSettings().SectionLength; }

bool Car::AccelerateEnable() const
{
    const bool asked = (isMe_ && joystick && joystick->AccelerateRequested()) || ForceAcceleration;
    // Accelerating uses up length in FixedUpdate, which stops at exactly one section; the strict
    // comparison in CanAccelerate then turns the boost off.
    return asked && CanAccelerate();
}

float Car::isMeSpeedUp() const { return isMe_ ? carSettings().IsMeSpeedUp : 1.0f; }

float Car::MoveSpeed() const
{
    const CarSettings& s = carSettings();
    return s.MoveSpeed * (AccelerateEnable() ? s.accelerateMultiplier : 1.0f) * SpeedMultiplier * isMeSpeedUp();
}

float Car::RotationSpeed() const { return carSettings().RotationSpeed * ManeuverabilityMultiplier; }
float Car::RearRotationSpeed() const { return carSettings().RearRotationSpeed * ManeuverabilityMultiplier; }

Vector3 Car::GetPosition() const
{
    const Engine::Transform* head = Head();
    return head ? head->position() : Vector3::zero;
}

void Car::InitCar(const CarSkinInfo& skin, Engine::Color paint, int skinTexture, Vector3 pos, float startLength,
                  const std::string& nickname, bool isMe)
{
    const CarSettings& s = carSettings();
    carSkin = skin;
    isMe_ = isMe;
    Nickname = nickname;
    gameObject()->tag = "Car";
    gameObject()->layer = CollisionLayers::kSolid;
    gameObject()->AddComponent<HalvornTools::DebugTools::BudgetedObject>("Car");
    gameObject()->AddComponent<HalvornTools::DebugTools::DisablableObject>("Car");

    immortalTime = s.immortalTime;
    maxCarLength = startLength;
    carLength2 = 0;
    carLengthTemponary = 0;
    lastScaleLength = static_cast<float>(s.carStartLength);

    // The pieces, from the skin's templates when they are registered.
    CarPieces::RegisterDefaults();
    // An empty skin name uses the fallback name. If no template is found, a bare object is made,
    // which is why CarFront is added below when it is missing.
    auto make = [this](const std::string& name, const char* fallback) {
        const Engine::Template* source = Engine::Templates::Find(name.empty() ? fallback : name);
        if (source && diContainer) return diContainer->InstantiateTemplate(*source);
        if (source) return source->Instantiate();
        return Engine::GameObject::Create(fallback);
    };
    Engine::GameObject* front = make(skin.front, "CarFront");
    CarFront* frontPart = front->GetComponent<CarFront>();
    if (!frontPart) frontPart = front->AddComponent<CarFront>();
    carFront = frontPart;
    carBack = make(skin.back, "CarBack");
    if (skin.newVersion) activeSkinTexture = skinTexture;
    // The painted materials take the glow, through the pieces' shader.
    highlightMaterials = CarColoring::Paint(frontPart->model ? frontPart->model.Get() : front, carBack.Get(), paint);
    for (const auto& material : highlightMaterials) material->shader = CarPieceShader::Shared();
    carBody = skin.carBody.empty() ? CarBodyArt::Body() : skin.carBody;
    highlightValue = 0;
    highlightTime = 0;

    if (isMe_) {
        if (carArrowPrefab) {
            Engine::GameObject* arrow =
                diContainer ? diContainer->InstantiateTemplate(*carArrowPrefab, Head()) : carArrowPrefab->Instantiate(Head());
            // The offset is taken along the world's forward axis before RandomMove turns the head;
            // as a child of the head, the arrow then turns with it.
            arrow->transform()->SetPosition(Head()->position() + Vector3::forward * settings->playerSettings->arrowDistance +
                                            Vector3(0, 0.5f, 0));
        }
        if (frontPart->minimapMarker) frontPart->minimapMarker->layer = 8;
        settings->bonusSettings->initialScale = scale;
    } else if (diContainer) {
        aiAgent = Engine::Ref<AIAgent>(diContainer->InstantiateComponent<AIAgent>(*front));
    }

    isSpawned = true;
    SetInteractableAlive(true);
    color = paint;
    // The value wraps after 99, so a car made a hundred cars later gets the same one.
    offset = globalOffset % 100;
    globalOffset += 1;

    Head()->SetParent(transform());
    Head()->SetPosition(Vector3(pos.x, Offset(), pos.z));
    Tail()->SetParent(transform());

    if (EngineAlive()) {
        // The centre comes from the head's transform, so the head must already be at its start
        // position.
        const Vector3 center = HeadColliderCenter();
        headCollider = collisionEngine->CreateCircleCollider(
            this, center, CAR_SEGMENT_RADIUS, [this](CollisionEngineCollider& c) { OnHeadCollisionEvent(c); }, false,
            CollisionLayers::kCarHead, CollisionLayers::kSolid);
        magnetCollider = collisionEngine->CreateCircleCollider(
            this, center, s.magnetRadius, [this](CollisionEngineCollider& c) { OnCollisionEvent(c); }, false,
            CollisionLayers::kSensor, CollisionLayers::kBonus);
    }

    // The order matters: RandomMove sets the moveVector that AddFirstSection lays the section
    // along, and the tail needs two points before it can be aimed. The forced turn snaps the tail
    // into line instead of easing it there.
    RandomMove();
    AddFirstSection();
    CheckForAddPoint(Head()->position());
    CorrectLength();
    RotateCarBack(true);
    ScaleCar();

    if (isMe_) {
        if (playerCamera) {
            playerCamera->SetZoom(scale);
            // Jumps to the zoom just set, so the camera does not start with an easing.
            playerCamera->ForceRecalc();
        }
        if (bonusManager) bonusManager->ForceUpdateScale();
        IsVip = true;
    } else {
        IsVip = Engine::Random::Shared().Range(0, 100) < settings->generalSettings->enemyBotCrownChance;
    }
}

void Car::RandomMove()
{
    Engine::Random& random = Engine::Random::Shared();
    const float a = random.Range(-1.0f, 1.0f);
    const float b = random.Range(-1.0f, 1.0f);
    moveVector = Unit(Vector3(a, 0, b));
    // Both draws can come out as zero, and LookRotation needs a direction.
    if (moveVector == Vector3::zero) moveVector = Vector3::forward;
    Head()->SetRotation(Engine::Quaternion::LookRotation(moveVector));
    Tail()->SetRotation(Engine::Quaternion::LookRotation(moveVector));
}

void Car::AddFirstSection()
{
    const Vector3 head = Head()->position();
    // The rear point goes in first, because the list runs from tail to head. The length is then
    // one section.
    AddPoint(head - moveVector * carSettings().SectionLength);
    AddPoint(head);
}

void Car::AddPoint(Vector3 p)
{
    points.emplace_back(p.x, Offset(), p.z, 0.0f);
    AddCollider(p);
    // The first point has no segment yet; from the second on, the new last segment is added to the
    // running length.
    if (points.size() >= 2) carLength2 += Dist(points[points.size() - 2], points.back());
}

void Car::AddCollider(Vector3 p)
{
    if (!EngineAlive() || colliderAlreadyRemoved) return;
    auto circle = collisionEngine->CreateCircleCollider(this, p, scale * CAR_SEGMENT_RADIUS, nullptr, true,
                                                        CollisionLayers::kSolid, CollisionLayers::kEverything);
    // The head flag moves from the previous newest circle to the new one, so one body circle
    // carries it at a time.
    if (!colliders.empty()) colliders.back()->SetIsHead(false);
    circle->SetIsHead(true);
    colliders.push_back(std::move(circle));
}

void Car::ChangePoint(std::size_t index, Vector3 p)
{
    const Vector4 next(p.x, Offset(), p.z, 0.0f);
    const std::size_t last = points.size() - 1;
    // Just the segment at the moved end is measured again. A point in the middle would change two
    // segments and is not accounted for; the callers here pass the first or the last index. At
    // least two points are required.
    if (index == 0) carLength2 += Dist(next, points[1]) - Dist(points[0], points[1]);
    else if (index == last) carLength2 += Dist(points[last - 1], next) - Dist(points[last - 1], points[last]);
    points[index] = next;
    if (index < colliders.size()) colliders[index]->SetCenter(Xyz(next));
}

void Car::RemovePoint(std::size_t index)
{
    // Takes off the segment towards the next point, which is the right amount for the tail, the
    // index CorrectLength passes. There must be a point after it.
    carLength2 -= Dist(points[index], points[index + 1]);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < colliders.size()) {
        if (EngineAlive()) collisionEngine->RemoveCollider(colliders[index]);
        colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Car::CheckForAddPoint(Vector3 head)
{
    if (points.size() < 2) return;
    const float section = carSettings().SectionLength;
    const Vector3 h(head.x, Offset(), head.z);
    Vector3 fixed = Xyz(points[points.size() - 2]);
    // The last point floats with the head, and the ones before it stay put at section spacing.
    // With sections of 1 and a head 2.5 past the last fixed point, the loop fixes points at 1 and
    // 2 and leaves the floating one at 2.5, so a long frame leaves no gap in the trail.
    while (Vector3::Distance(fixed, h) > section) {
        const Vector3 next = fixed + Unit(h - fixed) * section;
        ChangePoint(points.size() - 1, next);
        AddPoint(h);
        fixed = next;
    }
    ChangePoint(points.size() - 1, h);
}

void Car::CorrectLength()
{
    if (points.size() < 2) return;
    const float target = MaxCarLength();
    if (!(carLength2 > target)) return;
    float excess = std::abs(target - carLength2);
    // Whole segments go first, then the tail slides along the one that is left. Segments of 1, 1,
    // 1 and 0.5 with a limit of 2 have an excess of 1.5: one point is removed, and the tail moves
    // to 0.5 from its neighbour. Two points always remain, as the head and tail need a segment
    // between them.
    while (points.size() > 2 && excess > Dist(points[0], points[1])) {
        excess -= Dist(points[0], points[1]);
        RemovePoint(0);
    }
    const float d = Dist(points[0], points[1]);
    const Vector3 p1 = Xyz(points[1]);
    const Vector3 towards = Unit(Xyz(points[0]) - p1);
    ChangePoint(0, p1 + towards * std::max(0.0f, d - excess));
}

void Car::IncLength(float value)
{
    const CarSettings& s = carSettings();
    carLengthTemponary += value;
    const auto every = static_cast<float>(s.incEveryLength);
    if (s.incEveryLength != 0 && (carLengthTemponary >= every || carLengthTemponary <= -every)) {
        // Full steps are paid out and the remainder is kept for later calls. With a step of 10, a
        // total of 25 gives k = 2 and keeps 5; -25 gives -2 and keeps -5, so the car can shrink
        // too.
        const int k = static_cast<int>(carLengthTemponary) / s.incEveryLength;
        carLengthTemponary -= static_cast<float>(k * s.incEveryLength);
        if (k != 0) maxCarLength += s.lengthIncrement * static_cast<float>(s.carStartLength) * static_cast<float>(k);
    }
    ScaleCar();
}

void Car::ScaleCar()
{
    const CarSettings& s = carSettings();
    if (s.scaleEveryLength == 0) return;
    const float diff = maxCarLength - lastScaleLength;
    const auto every = static_cast<float>(s.scaleEveryLength);
    if (!(diff >= every || diff <= -every)) return;
    // With steps of 5, a last length of 3 and a limit of 14, the difference of 11 gives two
    // increments, and the next step is counted from 14. A loss of length gives a negative k and a
    // smaller scale.
    const int k = static_cast<int>(diff) / s.scaleEveryLength;
    if (k == 0) return;
    // The inner max keeps the upper bound from falling below 1, since std::clamp needs ordered
    // bounds.
    scale = std::clamp(scale + s.scaleIncrement * static_cast<float>(k), 1.0f, std::max(1.0f, s.maxScale));
    RecalcCollidersScale();
    lastScaleLength = maxCarLength;
}

void Car::RecalcCollidersScale()
{
    if (colliderAlreadyRemoved) return;
    for (auto& body : colliders) body->SetRadius(scale * CAR_SEGMENT_RADIUS);
    if (headCollider) headCollider->SetRadius(scale * CAR_SEGMENT_RADIUS);
    RecalcMagnetColliderScale();
    // The player's initialScale lies halfway between 1 and the car's scale: a scale of 2 gives
    // 1.5.
    if (isMe_) settings->bonusSettings->initialScale = Engine::Mathf::Lerp(1.0f, scale, 0.5f);
    else if (senseCollider) senseCollider->WriteRadius(scale * CAR_SEGMENT_RADIUS + 10.5f);
}

void Car::RecalcMagnetColliderScale()
{
    if (colliderAlreadyRemoved || !magnetCollider) return;
    // The reach beyond the body stays constant as the car grows, and the booster multiplies the
    // whole. With a magnetRadius of 6 and a body radius of 2, a multiplier of 2 gives (4.5 + 2) *
    // 2 = 13.
    magnetCollider->SetRadius((CAR_MAGNET_DIFF() + scale * CAR_SEGMENT_RADIUS) * MagnetMultiplier);
}

void Car::SetMagnetMultiplier(float value)
{
    MagnetMultiplier = value;
    RecalcMagnetColliderScale();
}

Vector3 Car::HeadColliderCenter() const
{
    return Head()->position() + Head()->forward() * frontOffset;
}

void Car::UpdateHeadCollider()
{
    if (colliderAlreadyRemoved) return;
    const Vector3 center = HeadColliderCenter();
    if (headCollider) headCollider->SetCenter(center);
    if (magnetCollider) magnetCollider->SetCenter(center);
}

float Car::CalcLength() const
{
    // Measures the trail afresh, where carLength2 is kept up by differences.
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Dist(points[i - 1], points[i]);
    return total;
}

void Car::Update()
{
    if (!isSpawned) return;
    const OptimizationSettings* optimization = settings ? settings->optimizationSettings.Get() : nullptr;
    if (!optimization || !optimization->stopAllMotions) {
        // Boosters run first, so the multipliers they set count in this frame's move. The trail
        // follows the moved head, the trim follows the trail, and the tail and circles are placed
        // from the result. Steering comes after the move and so takes effect in the next frame.
        TickBoosters();
        if (!isSpawned) return; // a booster's end may have ended the car
        Move();
        CheckForAddPoint(Head()->position());
        CorrectLength();
        UpdateCarBack();
        UpdateHeadCollider();
        SteerPlayer();
        RotateCarBack(false);
    }
    UpdateDrawing();
}

void Car::FixedUpdate()
{
    if (!isSpawned) return;
    if (AccelerateEnable()) {
        const CarSettings& s = carSettings();
        // Float steps of 0.05 do not add up exactly: a remainder below a ten-thousandth of a
        // unit counts as reaching the one-section floor, so 20 steps from 3 end at 2.
        float next = maxCarLength - s.accelerationLoss;
        if (next < s.SectionLength + 1e-4f) next = s.SectionLength;
        // The loss is per fixed step, so its rate does not depend on the frame rate. ScaleCar
        // follows because a shorter limit can also make the car smaller.
        maxCarLength = next;
        ScaleCar();
    }
    if (immortalTime > 0) immortalTime -= Engine::Time::fixedDeltaTime();
}

void Car::Move()
{
    Engine::Transform* head = Head();
    frontDir = head->forward();
    const Vector3 p = head->position() + frontDir * MoveSpeed() * Engine::Time::deltaTime();
    head->SetPosition(Vector3(p.x, Offset(), p.z));
    head->SetLocalScale(Vector3(scale, scale, scale));
    if (isMe_ && playerCamera) playerCamera->SetZoom(scale);
}

void Car::SteerPlayer()
{
    if (!isMe_ || !joystick) return;
    const Engine::Vector2 d = Engine::Vector2::Normalize(joystick->GetDir());
    const Vector3 v(d.x, 0, d.y);
    // Without a direction from the stick the car keeps its heading.
    if (v.magnitude() <= 0.01f) return;
    Engine::Transform* head = Head();
    // A larger car turns more slowly: 180 degrees per second over 0.02 seconds is 3.6 degrees at
    // scale 1 and 1.8 at scale 2.
    head->SetRotation(Engine::Quaternion::RotateTowards(head->rotation(), Engine::Quaternion::LookRotation(v),
                                                        RotationSpeed() * Engine::Time::deltaTime() / scale));
}

void Car::Rotate(int dir, float speedMult)
{
    Engine::Transform* head = Head();
    if (!head) return;
    const float degrees = Engine::Time::deltaTime() * RotationSpeed() * speedMult * static_cast<float>(dir) / scale;
    // Multiplying from the left turns the head about the world's up axis, whatever its present
    // rotation. The sign of dir picks the side, and 0 changes nothing.
    head->SetRotation(Engine::Quaternion::AngleAxis(degrees, Vector3::up) * head->rotation());
}

void Car::RotateTo(Vector3 target)
{
    Engine::Transform* head = Head();
    if (!head) return;
    const Vector3 look = target - head->position();
    // A target exactly at the head gives no direction to turn to.
    if (look.sqrMagnitude() == 0) return;
    head->SetRotation(Engine::Quaternion::RotateTowards(head->rotation(), Engine::Quaternion::LookRotation(look),
                                                        RotationSpeed() * Engine::Time::deltaTime() / scale));
}

void Car::UpdateCarBack()
{
    const Vector4& tail = points.front();
    Tail()->SetPosition(Vector3(tail.x, Offset(), tail.z));
    Tail()->SetLocalScale(Vector3(scale, scale, scale));
}

void Car::RotateCarBack(bool forced)
{
    if (points.size() < 2) return;
    const Vector4& tail = points.front();
    Tail()->SetPosition(Vector3(tail.x, tail.y, tail.z));
    // The tail faces the next point of the trail. When the two coincide it keeps its rotation.
    const Vector3 b = Unit(Xyz(points[1]) - Xyz(points[0]));
    if (b == Vector3::zero) return;
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(b);
    if (forced) Tail()->SetRotation(look);
    else
        Tail()->SetRotation(
            Engine::Quaternion::RotateTowards(Tail()->rotation(), look, RearRotationSpeed() * Engine::Time::deltaTime()));
}

IBonusExecutor* Car::AddBooster(std::type_index type, const std::function<std::shared_ptr<IBonusExecutor>()>& make)
{
    // There is one executor per type: a repeated pick-up gets the one already held, and make is
    // not called. The list keeps ownership, so the returned pointer is good just while the entry
    // exists.
    for (auto& [kind, executor] : bonusBoosters)
        if (kind == type) return executor.get();
    bonusBoosters.emplace_back(type, make());
    return bonusBoosters.back().second.get();
}

void Car::CancelBonusBooster(IBonusExecutor* booster)
{
    if (!booster) return;
    // Its effect is undone before the entry goes, since erasing may release the last owner.
    booster->Dispose();
    std::erase_if(bonusBoosters, [booster](const auto& entry) { return entry.second.get() == booster; });
}

void Car::TickBoosters()
{
    if (bonusBoosters.empty()) return;
    // A copy: an executor's tick may change the set.
    const auto running = bonusBoosters;
    // The copy shares ownership, so an executor that is cancelled during its own tick stays alive
    // until the loop is over.
    for (const auto& entry : running) entry.second->Tick();
    std::erase_if(bonusBoosters, [](const auto& entry) { return entry.second->IsDone(); });
}

void Car::CancelAllBoosters()
{
    const auto running = bonusBoosters;
    for (const auto& entry : running) entry.second->Dispose();
    // Entries that do not report being done after Dispose stay in the list.
    std::erase_if(bonusBoosters, [](const auto& entry) { return entry.second->IsDone(); });
}

void Car::RemoveColliders()
{
    if (colliderAlreadyRemoved) return;
    // The flag lets Dispose and the later OnDestroy both call this, with the second call doing
    // nothing. It also stops AddCollider and the radius and centre updates from touching circles
    // that have been removed.
    colliderAlreadyRemoved = true;
    if (EngineAlive()) {
        for (auto& body : colliders) collisionEngine->RemoveCollider(body);
        if (headCollider) collisionEngine->RemoveCollider(headCollider);
        if (magnetCollider) collisionEngine->RemoveCollider(magnetCollider);
    }
    colliders.clear();
}

void Car::Dispose()
{
    // Cleared first, so that Update and FixedUpdate do nothing more, whenever the object itself is
    // destroyed.
    isSpawned = false;
    SetInteractableAlive(false);
    RemoveColliders();
    Engine::Object::Destroy(gameObject());
}

void Car::OnDestroy()
{
    // Destroyed with its scene without Dispose: the circles still go.
    isSpawned = false;
    SetInteractableAlive(false);
    RemoveColliders();
}

} // namespace Roadix
