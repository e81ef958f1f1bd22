#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}

namespace HalvornTools::ECSGame::Upgradable {

class UnlockController;

// Shows whether an entity is locked and can be unlocked, and offers the unlock button; it
// redraws only when either changes. A game binds the entity and its controller by deriving.
class UnlockView : public Engine::Behaviour {
public:
    // All optional.
    Engine::Ref<Engine::UI::Button> unlockButton;
    Engine::Ref<Engine::GameObject> availableParent;
    Engine::Ref<Engine::GameObject> notAvailableParent;
    Engine::Ref<Engine::GameObject> lockedParent;
    Engine::Ref<Engine::GameObject> unlockedParent;
    bool shownAvailable = false;
    bool shownLocked = false;

    virtual Ecs::Entity entity() const = 0;
    virtual UnlockController& controller() const = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void UpdateView(bool locked, bool available);
    virtual void OnUnlockPressed();

private:
    Engine::Subscription unlockClick_;
};

} // namespace HalvornTools::ECSGame::Upgradable
