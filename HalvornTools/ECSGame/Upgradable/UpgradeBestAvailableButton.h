#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <vector>

namespace Engine::UI {
class Button;
}
namespace HalvornTools::UI {
class TweenShake;
}

namespace HalvornTools::ECSGame::Upgradable {

class UpgradableController;

// A button that finds the most expensive upgrade the player can afford across every
// upgradable controller of the root, shows itself while there is one and takes it on a press.
class UpgradeBestAvailableButton : public Engine::Behaviour {
public:
    struct Choice {
        UpgradableController* controller = nullptr;
        Ecs::Entity entity;
        bool custom = false;
    };

    Engine::Ref<Engine::UI::Button> activateBtn;
    Engine::Ref<Engine::GameObject> availableParent;
    Engine::Ref<Engine::GameObject> unavailableParent;
    Engine::Ref<HalvornTools::UI::TweenShake> tweenShake;
    float updateInterval = 1;
    float lastShownTime = -1;

    virtual void OnActivateClicked();
    virtual std::vector<Ecs::Entity> GetAvailableEntities(UpgradableController& c) = 0;
    // Also called when nothing was found (no controller, the null entity).
    virtual void OnUpgradePressed(UpgradableController* c, Ecs::Entity e) = 0;
    virtual bool CustomUpgradeAvailable() const { return false; }
    virtual void OnCustomUpgradePressed() {}

    // The most expensive affordable upgrade; on equal prices the first found; never a free one.
    Choice GetWhatToUpgrade();
    void Show(bool show);

    void Awake() override;
    void Update() override;

private:
    Engine::Subscription activateClick_;
};

} // namespace HalvornTools::ECSGame::Upgradable
