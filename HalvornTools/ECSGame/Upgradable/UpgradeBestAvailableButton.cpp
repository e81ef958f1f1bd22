/*
 * Offers the dearest available upgrade through one button. Update searches and passes the outcome
 * to Show and the shake effect. A press searches again instead of using the last result, since
 * money and entities may have changed since the button was drawn.
 */
#include "HalvornTools/ECSGame/Upgradable/UpgradeBestAvailableButton.h"

#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableController.h"
#include "HalvornTools/interface/Effects/TweenShake.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::ECSGame::Upgradable {

void UpgradeBestAvailableButton::Awake()
{
    if (Engine::UI::Button* button = activateBtn.Get())
        activateClick_ = button->onClick.Subscribe([this] { OnActivateClicked(); });
}

UpgradeBestAvailableButton::Choice UpgradeBestAvailableButton::GetWhatToUpgrade()
{
    // A custom upgrade takes precedence over the controllers, which are then not searched at all.
    if (CustomUpgradeAvailable()) return Choice{nullptr, Ecs::Entity::Null(), true};
    Choice choice;
    double maxPrice = 0;
    GameRoot* root = GameRoot::instance().Get();
    if (!root) return choice;
    for (Controller* controller : root->controllers()) {
        auto* upgradable = dynamic_cast<UpgradableController*>(controller);
        if (!upgradable) continue;
        for (Ecs::Entity e : GetAvailableEntities(*upgradable)) {
            if (!upgradable->GetAvailable(e)) continue;
            const double price = upgradable->GetPrice(e);
            // maxPrice starts at 0, so a price of 0 is passed over like a negative one. Prices of
            // 50, 80 and 80 leave the first 80 chosen.
            if (price >= 0 && price > maxPrice) {
                choice = Choice{upgradable, e, false};
                maxPrice = price;
            }
        }
    }
    return choice;
}

void UpgradeBestAvailableButton::Show(bool show)
{
    if (Engine::GameObject* o = availableParent.Get()) o->SetActive(show);
    if (Engine::GameObject* o = unavailableParent.Get()) o->SetActive(!show);
    // Shown at time 10 with an interval of 1, the button is searched for again only after 11.
    // While hidden the stored -1 lets the search run on every update once time is past 0, so a new
    // upgrade appears without delay.
    lastShownTime = show ? Engine::Time::time() : -1.0f;
}

void UpgradeBestAvailableButton::Update()
{
    if (Engine::Time::time() - lastShownTime <= updateInterval) return;
    const Choice choice = GetWhatToUpgrade();
    const bool show = choice.custom || choice.controller != nullptr;
    Show(show);
    if (HalvornTools::UI::TweenShake* shake = tweenShake.Get()) shake->SetEnabled(show);
}

void UpgradeBestAvailableButton::OnActivateClicked()
{
    const Choice choice = GetWhatToUpgrade();
    if (choice.custom) OnCustomUpgradePressed();
    else OnUpgradePressed(choice.controller, choice.entity);
}

} // namespace HalvornTools::ECSGame::Upgradable
