/*
 * Carries an item from its appearance to its removal. Init prepares settings, drawing workers and
 * collider, and SetPosition then places the item and adds its matrices. Tick grows it, flies it to
 * the car that Interact recorded, or shrinks it once its lifetime is over. Both ends lead to
 * Dispose, which releases matrices and collider and reports the despawn a single time.
 */
#include "game/arena/Bonus/BonusBase.h"

#include "game/arena/Car/Car.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Roadix {

namespace {
// The pointer alone cannot show that the engine is gone; the token expires with it.
bool EngineAlive(CollisionEngine* engine, const std::weak_ptr<const void>& life)
{
    return engine && !life.expired();
}

// The quads' turns, the same for every item: the body leans toward the camera, the minimap
// mark and the glow lie flat.
const Engine::Quaternion& BodyRotation()
{
    static const Engine::Quaternion turn = Engine::Quaternion::Euler(60, 0, 0);
    return turn;
}
const Engine::Quaternion& FlatRotation()
{
    static const Engine::Quaternion turn = Engine::Quaternion::Euler(90, 0, 0);
    return turn;
}
} // namespace

// Releases what Dispose may not have, without calling OnDespawn. The workers are raw pointers and
// must still exist here.
BonusBase::~BonusBase()
{
    RemoveCollider();
    if (drawingWorker_) drawingWorker_->RemoveMatrix(drawingInfo_);
    if (minimapDrawingWorker_) minimapDrawingWorker_->RemoveMatrix(minimapDrawingInfo_);
    if (glowDrawingWorker_) glowDrawingWorker_->RemoveMatrix(glowDrawingInfo_);
}

void BonusBase::Init(std::optional<float> bonusValue, const BonusContext& context)
{
    ctx_ = context;
    initialScale_ = ctx_.bonusSettings->initialScale;
    spawnTime_ = Engine::Time::time();
    // Drawn per item, so items spawned together need not vanish together.
    DisappearTime =
        Engine::Random::Shared().Range(ctx_.bonusSettings->disappearMinTime, ctx_.bonusSettings->disappearMaxTime);
    bonusValue_ = bonusValue;
    // Must precede RegisterWorkers, which reads the materials from this row.
    info_ = ctx_.bonusSettings->GetBonusInfo(Type());
    if (!info_) throw std::out_of_range("no bonus table in the bonus settings");
    RegisterWorkers();
    if (ctx_.collisionEngine) {
        engineLife_ = ctx_.collisionEngine->LifeToken();
        // The radius follows the full size, not the growing scale_: an initial scale of 2 gives 3
        // from the start, so an item can be taken while it is still appearing.
        circleCollider_ = ctx_.collisionEngine->CreateCircleCollider(this, position_, initialScale_ * 1.5f, nullptr,
                                                                     true, CollisionLayers::kBonus,
                                                                     CollisionLayers::kEverything);
    }
}

void BonusBase::RegisterWorkers()
{
    // Checked before front(), which is undefined on an empty list.
    if (info_->materials.empty()) throw std::out_of_range("bonus row without variations: " + BonusTypeName(Type()));
    // A material chosen before Init is kept; the first variation is only the fallback.
    if (!bodyMaterial_) bodyMaterial_ = info_->materials.front().material;
    // Without a drawing service the worker pointers stay null, and the later drawing steps are
    // skipped.
    if (!ctx_.drawingService) return;
    drawingWorker_ = &ctx_.drawingService->GetOrRegisterWorker(ctx_.quadMesh, bodyMaterial_, 0);
    if (minimapVisible() && ctx_.bonusMinimapMaterial)
        minimapDrawingWorker_ = &ctx_.drawingService->GetOrRegisterWorker(ctx_.quadMesh, ctx_.bonusMinimapMaterial, 8);
    if (IsGlowing() && ctx_.bonusSettings->foodGlowMaterial)
        glowDrawingWorker_ =
            &ctx_.drawingService->GetOrRegisterWorker(ctx_.quadMesh, ctx_.bonusSettings->foodGlowMaterial, 0);
}

void BonusBase::SetPosition(Engine::Vector3 p)
{
    position_ = p;
    if (circleCollider_ && EngineAlive(ctx_.collisionEngine, engineLife_)) circleCollider_->SetCenter(p);
    CreateMatrix();
}

void BonusBase::UpdateInitialScale()
{
    if (ctx_.bonusSettings) initialScale_ = ctx_.bonusSettings->initialScale;
}

Engine::Matrix4x4 BonusBase::BodyMatrix() const
{
    return Engine::Matrix4x4::TRS(position_, BodyRotation(), Engine::Vector3::one * (scale_ * initialScale_));
}
Engine::Matrix4x4 BonusBase::MinimapMatrix() const
{
    return Engine::Matrix4x4::TRS(position_, FlatRotation(), Engine::Vector3(5, 5, 5));
}
Engine::Matrix4x4 BonusBase::GlowMatrix() const
{
    return Engine::Matrix4x4::TRS(position_ + Engine::Vector3(0, 0, -0.5f), FlatRotation(),
                                  Engine::Vector3::one * (scale_ * initialScale_));
}

void BonusBase::CreateMatrix()
{
    if (drawingWorker_ && !drawingInfo_.IsSet()) drawingWorker_->AddMatrix(drawingInfo_, BodyMatrix());
    if (minimapDrawingWorker_ && !minimapDrawingInfo_.IsSet()) minimapDrawingWorker_->AddMatrix(minimapDrawingInfo_, MinimapMatrix());
    // A registered glow worker does not mean a glow: food has its worker but never glows.
    if (glowDrawingWorker_ && IsGlowing() && !glowDrawingInfo_.IsSet()) glowDrawingWorker_->AddMatrix(glowDrawingInfo_, GlowMatrix());
    // Remembered so that UpdateMatrix, which runs on every step of growth or flight, can leave
    // after one test for items with neither.
    markOrGlow_ = minimapDrawingInfo_.IsSet() || glowDrawingInfo_.IsSet();
}

void BonusBase::UpdateMatrix()
{
    if (drawingInfo_.IsSet()) drawingInfo_.SetMatrix(BodyMatrix());
    if (!markOrGlow_) return;
    if (minimapDrawingInfo_.IsSet()) minimapDrawingInfo_.SetMatrix(MinimapMatrix());
    if (glowDrawingInfo_.IsSet()) glowDrawingInfo_.SetMatrix(GlowMatrix());
}

void BonusBase::SetScale(float scale)
{
    scale_ = scale;
    UpdateMatrix();
}

// Null also when a target is set but no longer counts, which Tick takes as the end of the flight.
Car* BonusBase::TargetCar() const
{
    if (!targetCar_.Counts()) return nullptr;
    return dynamic_cast<Car*>(targetCar_.Get());
}

void BonusBase::Tick()
{
    if (disposed_) return;
    const float dt = Engine::Time::deltaTime();
    // Capped at the maximum, so growth ends exactly there and the matrices are no longer rewritten
    // for it.
    if (!isDisposeBegin_ && scale_ < scaleMax()) SetScale(std::min(scaleMax(), scale_ + dt * kAppearanceSpeed));

    if (!targetCar_.IsEmpty()) {
        Car* car = TargetCar();
        if (!car) {
            // The car died or is gone: the flight stops here; without a collider the item can
            // no longer be taken and waits out its lifetime.
            targetCar_ = {};
        } else {
            // time_ is the share of the flight done. With a magnetSpeed of 2 and a dt of 0.25 it
            // gains 0.5 per tick and the item arrives on the second.
            time_ += ctx_.bonusSettings->magnetSpeed * dt;
            const Engine::Vector3 target = car->GetPosition() + car->GetDirection() * 2;
            // The start is fixed while the target moves with the car, so the path bends after it
            // and still arrives on time, however fast the car drives.
            position_ = Engine::Vector3::Lerp(startPos_, target, std::clamp(time_, 0.0f, 1.0f));
            UpdateMatrix();
            if (time_ >= 1) {
                MagnetComplete();
                if (disposed_) return;
            }
        }
    } else if (!isDisposeBegin_ && Engine::Time::time() - spawnTime_ > DisappearTime) {
        DelayedDispose();
    }

    if (isDisposeBegin_) {
        // Stops at zero, so the scale does not turn negative. An item whose lifetime ran out above
        // begins to shrink in the same tick.
        SetScale(std::max(0.0f, scale_ - dt * kDisposeSpeed));
        if (scale_ <= 0) {
            isDisposeBegin_ = false;
            Dispose();
        }
    }
}

// The collider goes at once, so no second car can take an item in flight. OnWake comes last, when
// target, start and progress are already set.
void BonusBase::Interact(ICar* car)
{
    if (disposed_) return;
    targetCar_ = InteractableHandle(dynamic_cast<Car*>(car));
    startPos_ = position_;
    time_ = 0;
    RemoveCollider();
    if (OnWake) OnWake(*this);
}

void BonusBase::MagnetComplete()
{
    targetCar_ = {};
    Dispose();
}

// Only marks the item; Tick shrinks and disposes it. The collider stays meanwhile, so a car can
// still take it.
void BonusBase::DelayedDispose()
{
    isDisposeBegin_ = true;
    if (OnWake) OnWake(*this);
}

void BonusBase::Dispose()
{
    if (disposed_) return;
    // Set before anything is released, so a repeated call, even from within OnDespawn, returns at
    // once.
    disposed_ = true;
    spawnTime_ = 0;
    isDisposeBegin_ = false;
    targetCar_ = {};
    time_ = 0;
    if (drawingWorker_) drawingWorker_->RemoveMatrix(drawingInfo_);
    if (minimapDrawingWorker_) minimapDrawingWorker_->RemoveMatrix(minimapDrawingInfo_);
    if (glowDrawingWorker_) glowDrawingWorker_->RemoveMatrix(glowDrawingInfo_);
    markOrGlow_ = false;
    RemoveCollider();
    // Last, when everything is released. Tick still reads disposed_ after MagnetComplete, so a
    // listener must not delete the item inside this call.
    if (OnDespawn) OnDespawn(*this);
}

// May be called repeatedly: the pointer is dropped even when the engine is gone, and a second call
// finds nothing to remove.
void BonusBase::RemoveCollider()
{
    if (circleCollider_ && EngineAlive(ctx_.collisionEngine, engineLife_)) ctx_.collisionEngine->RemoveCollider(circleCollider_);
    circleCollider_.reset();
}

} // namespace Roadix
