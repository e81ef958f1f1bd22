#pragma once

#include "game/arena/Bonus/IBonusExecutor.h"
#include "game/arena/Car/CarFront.h"
#include "game/arena/Car/CarSkinInfo.h"
#include "game/arena/Car/ICar.h"
#include "game/arena/Car/ICarBonuses.h"
#include "game/arena/Car/ICarFollowCamera.h"
#include "game/arena/Car/ICarPlayerStats.h"
#include "game/arena/Car/ISteeringInput.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/IDebuggable.h"
#include "game/arena/Collision/IInteractable.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/sdl/MaterialPropertyBlock.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace Roadix {

// A snake car: a head piece that drives, a tail piece, and between them a path of points one
// section apart, tail first, head last. The head adds points in front; the tail end is cut so
// the path is never longer than the target length. Food raises the target in steps, and the
// length raises the width factor in steps, which scales the pieces, the circles and the turn
// rate. One component per car, the player's and the computer-driven ones alike.
class AIAgent;

class Car : public Engine::Behaviour, public ICar, public IInteractable, public IDebuggable, public Di::IInjectable {
public:
    class Factory : public Di::PlaceholderFactory<Car> {};

    static constexpr int MAX_LENGTH = 500;
    static constexpr float CAR_WIDTH = 3;
    static constexpr float CAR_SEGMENT_RADIUS = 1.5f;

    // Injection: every reference from the scene's container (those of the meta game and the
    // interface are optional until they exist).
    void Inject(Di::Container& container) override;
    void Construct(Di::Container* container, Settings& settings, ISteeringInput* joystick, ICarBonuses* bonusManager,
                   ICarPlayerStats* playerMeta, CollisionEngine& collisionEngine, const Engine::Template* carArrowPrefab,
                   const Engine::Template* bbomEffectPrefab, ICarFollowCamera* playerCamera);

    // Set-up at spawn: pieces, circles, a random heading and a path of one section.
    void InitCar(const CarSkinInfo& carSkin, Engine::Color color, int activeSkinTexture, Engine::Vector3 pos,
                 float startLength, const std::string& nickname, bool isMe);

    // ICar
    bool IsMe() const override { return isMe_; }
    void SetIsMe(bool isMe) override { isMe_ = isMe; }
    void IncLength(float value) override;
    void Die(ICar* killerCar) override;
    Engine::Vector3 GetPosition() const override;
    void CancelBonusBooster(IBonusExecutor* booster) override;

    // The running executor of exactly class T, or a new T (from the container when it binds
    // T, else made here) added to the set. The caller then runs Execute, so a repeated
    // pick-up restarts the running effect.
    template <class T> IBonusExecutor* ApplyBonusBooster();

    // Removes the circles and destroys the car's object; no death, no food, no callback.
    void Dispose();
    void RemoveColliders();
    void RecalcCollidersScale();
    void RecalcMagnetColliderScale();

    // IInteractable: the car touched as an object.
    void Interact(ICar* car) override;
    // Run on the car whose body was touched, with the car whose head touched it.
    void InteractByCar(Car& car, bool isHead);
    void OnHeadCollisionEvent(CollisionEngineCollider& collider);
    void OnCollisionEvent(CollisionEngineCollider& collider);
    void ShowBoomEffect();

    // Drawing (CarDrawing.cpp), the second half of the frame step: the visibility test, the
    // glow and the body's instanced draw, then the debug outlines.
    void UpdateDrawing();
    void CalcNeedToDraw();
    void Highlight();
    // The glow to show: the immortality blink while immortal, else the acceleration glow.
    float HighlightValue() const;
    void DrawBody();
    void FillMaterialPropertyBlockPoints(Engine::Vector4 backPoint, bool backIsClosed, Engine::Vector4 frontPoint,
                                         bool frontIsClose);
    // The path itself (a car of up to MAX_LENGTH points) or one batch of a longer one.
    void FillFillMaterialPropertyBlockCoords(const std::vector<Engine::Vector4>& coords, int coordsCount);
    void FillFillMaterialPropertyBlockCoords(std::span<const Engine::Vector4> coords, int coordsCount);
    void DrawCarMeshInstanced(int coordsCount);
    void DrawDebug() override;
    // MAX_LENGTH identity matrices: the body shader places the instances itself.
    static std::span<const Engine::Matrix4x4> matrices();

    // Movement and the fixed step.
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Computer drivers: turn by dir (+1 or -1) at speedMult of the turn rate, or toward a point.
    void Rotate(int dir, float speedMult);
    void RotateTo(Engine::Vector3 target);

    Engine::Vector3 GetDirection() const { return frontDir; }
    const std::vector<Engine::Vector4>& GetPath() const { return points; }
    const std::vector<std::shared_ptr<CollisionEngineCircleCollider>>& BodyColliders() const { return colliders; }
    const std::shared_ptr<CollisionEngineCircleCollider>& HeadCollider() const { return headCollider; }
    const std::shared_ptr<CollisionEngineCircleCollider>& MagnetCollider() const { return magnetCollider; }
    // The player's record the car reports to (booster tuning levels are read there).
    ICarPlayerStats* PlayerStats() const { return playerMeta; }
    // A computer driver hands over its sensing circle, which follows the car's width.
    void SetSenseCollider(std::shared_ptr<CollisionEngineCircleCollider> sense) { senseCollider = std::move(sense); }

    // Derived values.
    int CarLength() const { return static_cast<int>(maxCarLength); }
    float MaxCarLength() const;
    float CarWidth() const { return scale * CAR_WIDTH; }
    float Offset() const { return static_cast<float>(offset) * 0.001f; }
    bool IsImmortal() const { return immortalTime > 0; }
    float carSectionLength() const;
    float CAR_MAGNET_DIFF() const;
    bool AccelerateEnable() const;
    bool CanAccelerate() const;
    float isMeSpeedUp() const;
    float MoveSpeed() const;
    float RotationSpeed() const;
    float RearRotationSpeed() const;
    float CalcLength() const;

    void SetMagnetMultiplier(float value);
    void SetSpeedMultiplier(float value) { SpeedMultiplier = value; }
    void SetFoodMultiplier(float value) { FoodMultiplier = value; }
    void SetManeuverabilityMultiplier(float value) { ManeuverabilityMultiplier = value; }
    void TickBoosters();
    void CancelAllBoosters();
    std::size_t BoostersCount() const { return bonusBoosters.size(); }

    // Path operations (public for the drivers and the drawing).
    void CheckForAddPoint(Engine::Vector3 head);
    void CorrectLength();
    void ScaleCar();

    Engine::Transform* Head() const { return carFront ? carFront->transform() : nullptr; }
    Engine::Transform* Tail() const { return carBack ? carBack->transform() : nullptr; }

    bool canDraw = true;
    // The computer driver on the head piece of a computer-driven car made through the container.
    Engine::Ref<AIAgent> aiAgent;
    std::function<void(Car& car, Car* killer)> onCarDied;
    int Id = 0;
    std::string Nickname;
    bool IsVip = false;
    bool ForceAcceleration = false;
    float scale = 1;
    float immortalTime = 0;
    CarSkinInfo carSkin;
    Engine::Color color = Engine::Color::white;
    int offset = 0;
    Engine::Vector3 frontDir = Engine::Vector3::forward;
    float frontOffset = 1.5f;
    float lastScaleLength = 0;
    float carLength2 = 0;
    float carLengthTemponary = 0;
    float maxCarLength = 0;
    bool isSpawned = false;
    Engine::Vector3 moveVector;
    float SpeedMultiplier = 1;
    float FoodMultiplier = 1;
    float MagnetMultiplier = 1;
    float ManeuverabilityMultiplier = 1;
    int activeSkinTexture = 0;
    // The body's sub-meshes (the skin's, else the generated strip).
    std::vector<std::shared_ptr<const Engine::Mesh>> carBody;
    Engine::MaterialPropertyBlock materialPropertyBlock;
    float highlightValue = 0;
    float highlightTime = 0;
    // The head and tail materials painted at spawn, which glow with the body.
    std::vector<std::shared_ptr<Engine::Material>> highlightMaterials;

    // Cars set up so far in the process (their height offsets cycle through 100 values).
    static inline int globalOffset = 0;

private:
    const CarSettings& carSettings() const;
    void AddFirstSection();
    void AddPoint(Engine::Vector3 p);
    void AddCollider(Engine::Vector3 p);
    void ChangePoint(std::size_t index, Engine::Vector3 p);
    void RemovePoint(std::size_t index);
    void RandomMove();
    void Move();
    void SteerPlayer();
    void UpdateCarBack();
    void RotateCarBack(bool forced);
    void UpdateHeadCollider();
    Engine::Vector3 HeadColliderCenter() const;
    bool EngineAlive() const { return collisionEngine && !engineLife_.expired(); }
    IBonusExecutor* AddBooster(std::type_index type, const std::function<std::shared_ptr<IBonusExecutor>()>& make);

    Di::Container* diContainer = nullptr;
    Engine::Ref<Settings> settings;
    ISteeringInput* joystick = nullptr;
    ICarBonuses* bonusManager = nullptr;
    ICarPlayerStats* playerMeta = nullptr;
    CollisionEngine* collisionEngine = nullptr;
    std::weak_ptr<const void> engineLife_;
    const Engine::Template* carArrowPrefab = nullptr;
    const Engine::Template* bbomEffectPrefab = nullptr;
    ICarFollowCamera* playerCamera = nullptr;

    bool isMe_ = false;
    Engine::Ref<CarFront> carFront;
    Engine::Ref<Engine::GameObject> carBack;
    std::vector<Engine::Vector4> points;
    std::shared_ptr<CollisionEngineCircleCollider> headCollider;
    std::shared_ptr<CollisionEngineCircleCollider> magnetCollider;
    std::shared_ptr<CollisionEngineCircleCollider> senseCollider;
    std::vector<std::shared_ptr<CollisionEngineCircleCollider>> colliders;
    bool colliderAlreadyRemoved = false;
    bool textureWarned_ = false;
    // Running boosters in the order they started, at most one per class.
    std::vector<std::pair<std::type_index, std::shared_ptr<IBonusExecutor>>> bonusBoosters;
};

template <class T> IBonusExecutor* Car::ApplyBonusBooster()
{
    return AddBooster(typeid(T), [this]() -> std::shared_ptr<IBonusExecutor> {
        if (diContainer && diContainer->HasBinding<T>())
            return std::shared_ptr<IBonusExecutor>(&diContainer->Resolve<T>(), [](IBonusExecutor*) {}); // the container owns it
        return std::make_shared<T>();
    });
}

} // namespace Roadix
