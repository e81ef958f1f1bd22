/*
 * Redraws an upgradable entity's level, quality and price each frame and turns button presses into
 * upgrades. Update calls UpdateView, which asks the controller for all values and writes them to
 * whichever widgets are set. A press goes from the subscription made in Awake to OnUpgradePressed,
 * which calls Upgrade directly or after a rewarded ad. The view keeps no copy of the state, so the
 * result of an upgrade appears at the next redraw.
 */
#include "HalvornTools/ECSGame/Upgradable/QualityUpgradableView.h"

#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableController.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/services/Ads/AdsManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::ECSGame::Upgradable {

namespace {

void ShowIf(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void QualityUpgradableView::Awake()
{
    if (Engine::UI::Button* button = upgradeButton.Get())
        upgradeClick_ = button->onClick.Subscribe([this] { OnUpgradePressed(); });
}

void QualityUpgradableView::Update() { UpdateView(); }

bool QualityUpgradableView::available() const { return controller().GetAvailable(entity()); }

GameRoot* QualityUpgradableView::root() { return GameRoot::instance().Get(); }

bool QualityUpgradableView::Upgrade() const { return controller().Upgrade(entity()); }

void QualityUpgradableView::UpdateView()
{
    QualityUpgradableController& c = controller();
    const Ecs::Entity e = entity();
    const QualityUpgradable data = c.GetData(e);
    const int maxLevel = c.GetMaxLevel(e);
    const int qualityPerLevel = c.GetQualityPerLevel(e);
    const double cost = c.GetPrice(e);
    // Passes on the values already read, so the button state and the labels rest on the same
    // reading.
    const bool canUpgrade = c.GetAvailable(e, data, maxLevel, qualityPerLevel, cost);
    // A negative price never counts as lacking money, so enoughMoneyParent is shown for it.
    const bool noMoney = cost >= 0 && c.money() < cost;

    // Quality 3 of 4 per level gives 0.75; the test avoids dividing by zero.
    if (Engine::UI::Slider* slider = levelProgressSlider.Get())
        slider->SetValue(qualityPerLevel > 0 ? static_cast<float>(data.quality) / static_cast<float>(qualityPerLevel) : 0.0f);
    // A maxLevel of -1 means no limit, so the level then stands alone even with levelShownWithMax.
    if (Engine::UI::Text* label = level.Get())
        label->text = levelShownWithMax && maxLevel != -1 ? Engine::Format("{0}/{1}", data.level, maxLevel)
                                                          : std::to_string(data.level);
    if (Engine::UI::Text* label = quality.Get()) label->text = Engine::Format("{0}/{1}", data.quality, qualityPerLevel);
    if (Engine::UI::Text* label = totalQuality.Get()) {
        // Counts the finished levels too: quality 3 at level 2 with 10 per level shows 23,
        // followed by /50 when the maximum level is 5.
        label->text = Engine::Format("{0}", data.quality + qualityPerLevel * data.level);
        if (maxLevel != -1) label->text += Engine::Format("/{0}", maxLevel * qualityPerLevel);
    }
    const bool atMax = maxLevel != -1 && data.level >= maxLevel;
    ShowIf(maxLevelParent, atMax);
    ShowIf(notMaxLevelParent, !atMax);
    ShowIf(noMoneyParent, noMoney);
    ShowIf(enoughMoneyParent, !noMoney);
    ShowIf(availableParent, canUpgrade);
    if (Engine::UI::Button* button = upgradeButton.Get()) button->SetInteractable(canUpgrade);
    // For a negative price the label keeps its previous text.
    if (cost >= 0)
        if (Engine::UI::Text* label = price.Get()) label->text = HalvornTools::Utils::ToShownMoney(cost, dollarSign);
}

void QualityUpgradableView::OnUpgradePressed()
{
    QualityUpgradableController& c = controller();
    if (c.AdsWhenNoMoney() && c.money() < c.GetPrice(entity())) {
        auto& ads = HalvornTools::Ads::AdsManager<>::instance();
        // Without an ads manager the press does nothing, and no upgrade is tried.
        if (!ads) return;
        // The view may be destroyed before the ad calls back, so the callback holds a Ref it can
        // test instead of a bare this.
        Engine::Ref<QualityUpgradableView> self(this);
        ads->rewarded().Show([self] {
            if (self) self->Upgrade();
        });
        return;
    }
    Upgrade();
}

} // namespace HalvornTools::ECSGame::Upgradable
