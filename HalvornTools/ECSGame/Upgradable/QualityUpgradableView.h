#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
class Slider;
class Text;
}

namespace HalvornTools::ECSGame {
class GameRoot;
}

namespace HalvornTools::ECSGame::Upgradable {

class QualityUpgradableController;

// Shows an upgradable entity's level, quality and price and offers its upgrade button; a game
// binds the entity and its controller by deriving.
class QualityUpgradableView : public Engine::Behaviour {
public:
    // All optional.
    Engine::Ref<Engine::UI::Slider> levelProgressSlider;
    Engine::Ref<Engine::UI::Text> level;
    Engine::Ref<Engine::UI::Text> quality;
    Engine::Ref<Engine::UI::Text> totalQuality;
    Engine::Ref<Engine::UI::Text> price;
    bool levelShownWithMax = false;
    Engine::Ref<Engine::GameObject> maxLevelParent;
    Engine::Ref<Engine::GameObject> notMaxLevelParent;
    Engine::Ref<Engine::GameObject> noMoneyParent;
    Engine::Ref<Engine::GameObject> enoughMoneyParent;
    Engine::Ref<Engine::GameObject> availableParent;
    Engine::Ref<Engine::UI::Button> upgradeButton;
    bool dollarSign = true;

    virtual Ecs::Entity entity() const = 0;
    virtual QualityUpgradableController& controller() const = 0;

    void Awake() override;
    void Update() override;
    virtual void UpdateView();
    // With ads-when-no-money and too little money, a watched rewarded ad pays the step.
    virtual void OnUpgradePressed();

    bool available() const;
    static GameRoot* root();
    bool Upgrade() const;

private:
    Engine::Subscription upgradeClick_;
};

} // namespace HalvornTools::ECSGame::Upgradable
