// The car's contacts and its death: who dies when a head touches something solid, the magnet's
// pick-ups, immortality, the head-on rule, the kill and death counters.

#include "HalvornTools/Haptic/Haptic.h"
#include "game/arena/Car/Car.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"

namespace Roadix {

void Car::OnHeadCollisionEvent(CollisionEngineCollider& collider)
{
    IInteractable* parent = collider.Parent();
    if (!parent) return;
    if (Car* other = dynamic_cast<Car*>(parent)) other->InteractByCar(*this, collider.IsHead());
    else parent->Interact(this); // the border or a prop: death without a killer
}

void Car::OnCollisionEvent(CollisionEngineCollider& collider)
{
    if (IInteractable* parent = collider.Parent()) parent->Interact(this);
}

void Car::InteractByCar(Car& hitter, bool isHead)
{
    // A car that has died neither wins nor loses again (a contact in two shared cells).
    if (!isSpawned || !hitter.isSpawned) return;
    if (IsImmortal()) return;
    Car* survivor = this;
    Car* loser = &hitter;
    if (isHead && hitter.IsMe()) {
        const int r = Engine::Random::Shared().Range(0, 100);
        if (r <= settings->playerSettings->headToHeadChance) {
            survivor = &hitter;
            loser = this;
            if (hitter.IsImmortal()) return;
        }
    }
    loser->Die(survivor);
    if (!loser->isSpawned && survivor->IsMe() && survivor->playerMeta) survivor->playerMeta->AddKill();
}

void Car::Interact(ICar* car)
{
    if (!car || !isSpawned || IsImmortal()) return;
    auto* other = dynamic_cast<Car*>(car);
    const bool wasAlive = other && other->isSpawned;
    car->Die(this);
    if (wasAlive && !other->isSpawned && IsMe() && playerMeta) playerMeta->AddKill();
}

void Car::Die(ICar* killerCar)
{
    if (!isSpawned) return; // dies once
    if (killerCar && IsImmortal()) return;
    isSpawned = false;
    SetInteractableAlive(false); // its circles are no longer reported to anybody
    if (isMe_) {
        HalvornTools::Haptic::Vibrate();
        if (playerMeta) playerMeta->AddDeath();
    }
    RemoveColliders();
    CancelAllBoosters();
    if (bonusManager) bonusManager->SpawnFoodBonusesFromCar(points, CarWidth());
    if (onCarDied) onCarDied(*this, dynamic_cast<Car*>(killerCar));
    ShowBoomEffect();
    Dispose();
}

void Car::ShowBoomEffect()
{
    if (!bbomEffectPrefab || !Head()) return;
    Engine::GameObject* boom =
        diContainer ? diContainer->InstantiateTemplate(*bbomEffectPrefab) : bbomEffectPrefab->Instantiate();
    boom->transform()->SetPosition(Head()->position() + Head()->forward() * 1.2f);
}

} // namespace Roadix
