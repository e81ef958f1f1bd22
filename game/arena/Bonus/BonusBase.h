#pragma once

#include "game/arena/Bonus/BonusInfo.h"
#include "game/arena/Bonus/IBonus.h"
#include "game/arena/Bonus/IBonusPlayerMeta.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Collision/IInteractable.h"
#include "game/arena/Drawing/DrawingService.h"
#include "game/arena/Settings/BonusSettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace Roadix {

class Car;
class IGameScreens;
class SignalManager;

// What every item is initialised with (the bonus manager hands its own references on).
struct BonusContext {
    BonusSettings* bonusSettings = nullptr;
    CollisionEngine* collisionEngine = nullptr;
    IBonusPlayerMeta* playerMeta = nullptr;
    IncomeTextFactory incomeTextFactory;
    DrawingService* drawingService = nullptr;
    SignalManager* signalManager = nullptr;
    // The coin's notice line; none without the screens.
    IGameScreens* screens = nullptr;
    std::shared_ptr<const Engine::Mesh> quadMesh;
    std::shared_ptr<const Engine::Material> bonusMinimapMaterial;
};

// An item on the arena floor: drawn as instanced quads (body, minimap mark, glow), touchable
// through one static circle. It grows in, waits out its lifetime and shrinks away, unless a
// car's magnet touches it: then it flies to the car and applies its effect on arrival.
class BonusBase : public IBonus, public IInteractable {
public:
    static constexpr float kAppearanceSpeed = 7;
    static constexpr float kDisposeSpeed = 9;

    ~BonusBase() override;

    virtual float scaleMax() const = 0;
    virtual bool minimapVisible() const { return true; }
    virtual bool IsGlowing() const { return isGlowing_; }

    void Init(std::optional<float> bonusValue, const BonusContext& context);
    void SetPosition(Engine::Vector3 p) override;
    void UpdateInitialScale() override;
    void ForceUpdateMatrix() override { UpdateMatrix(); }
    void Tick() override;
    void Interact(ICar* car) override;

    virtual void MagnetComplete();
    void DelayedDispose();
    // Ends the item once: instances and collider go, OnDespawn runs. Later calls do nothing.
    void Dispose();

    Engine::Vector3 position() const { return position_; }
    float scale() const { return scale_; }
    float initialScale() const { return initialScale_; }
    bool isDisposeBegin() const { return isDisposeBegin_; }
    bool IsFlying() const { return !targetCar_.IsEmpty(); }
    bool IsDisposed() const { return disposed_; }
    // Grown, not flying, not shrinking and not ended: until spawnTime() + DisappearTime is
    // passed, a tick does nothing, unless Interact or DelayedDispose come first.
    bool OnlyWaits() const { return !disposed_ && !isDisposeBegin_ && targetCar_.IsEmpty() && !(scale_ < scaleMax()); }
    float spawnTime() const { return spawnTime_; }
    const std::shared_ptr<CollisionEngineCircleCollider>& collider() const { return circleCollider_; }

private:
    // What a tick reads and writes, kept together at the item's start: most ticks touch no
    // other part of the item.
    Engine::Vector3 position_;
    float scale_ = 0;
    float initialScale_ = 1;
    float time_ = 0;
    float spawnTime_ = 0;
    bool isDisposeBegin_ = false;
    bool disposed_ = false;
    bool isGlowing_ = true;
    // The minimap mark or the glow is listed: their handles, further on, need a write too.
    bool markOrGlow_ = false;
    InteractableHandle targetCar_;
    // The item's entries in its workers' lists, held here so that a matrix write follows no
    // pointer of its own; only coins and boosters have the minimap mark or the glow.
    DrawingInfo drawingInfo_;
    Engine::Vector3 startPos_;

protected:
    BonusContext ctx_;

private:
    DrawingInfo minimapDrawingInfo_, glowDrawingInfo_;

protected:
    virtual void RegisterWorkers();
    // The target car while it exists and lives; nullptr otherwise.
    Car* TargetCar() const;
    void SetScale(float scale);
    void CreateMatrix();
    void UpdateMatrix();
    void RemoveCollider();

    std::optional<float> bonusValue_;
    const BonusInfo* info_ = nullptr;
    std::shared_ptr<const Engine::Material> bodyMaterial_;
    DrawingWorker* drawingWorker_ = nullptr;
    DrawingWorker* minimapDrawingWorker_ = nullptr;
    DrawingWorker* glowDrawingWorker_ = nullptr;

private:
    Engine::Matrix4x4 BodyMatrix() const;
    Engine::Matrix4x4 MinimapMatrix() const;
    Engine::Matrix4x4 GlowMatrix() const;

    std::shared_ptr<CollisionEngineCircleCollider> circleCollider_;
    std::weak_ptr<const void> engineLife_;

public:
    // Called once when the item ends.
    std::function<void(IBonus&)> OnDespawn;
    // Called when an item that only waited out its lifetime has work on its ticks again (a
    // magnet took it, or it was told to shrink away): whoever ticks it may have let it rest.
    std::function<void(IBonus&)> OnWake;
};

} // namespace Roadix
