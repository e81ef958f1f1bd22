/*
 * Builds the tuning rows and runs the purchase behind their buttons. A click goes from the button
 * to its row, from the row's event to the panel's method for that booster, and on to TryUpgrade,
 * which charges the coins, raises one field of activeSkinTuning, stores it and redraws. That
 * member is a working copy: UpdateTuning loads it from the skin manager for the shown skin and
 * colour, so it has to run before an upgrade can count on the copy.
 */
#include "game/meta/Garage/UITuningPanel.h"

#include "HalvornTools/Haptic/Haptic.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/Garage/UITuningSlider.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <array>

namespace Roadix {

namespace {

// The rows in order, with the tuning field each raises.
struct Row {
    const char* name;
    std::int32_t SkinTuning::*field;
};
// The position ties three lists together: this table, the upgrades array in Create and the sliders
// vector. Moving an entry in just one of them would show one booster's level on a row that raises
// another.
constexpr std::array<Row, UITuningPanel::kRows> kRowsOrder{{{"Magnet", &SkinTuning::magnet},
                                                            {"x5", &SkinTuning::x5},
                                                            {"Radar", &SkinTuning::radar},
                                                            {"Speed", &SkinTuning::speed},
                                                            {"Rotation", &SkinTuning::rotation},
                                                            {"Zoom", &SkinTuning::zoom}}};

} // namespace

void UITuningPanel::Inject(Di::Container& container)
{
    skinManager = container.TryResolve<SkinManager>();
    settings = container.TryResolve<Settings>();
    playerMeta = container.TryResolve<PlayerMeta>();
    // Create makes the rows without settings, so they get them here. Until then a row falls back
    // to a maximum of 10 and a price of -1.
    for (auto& row : sliders)
        if (row) row->settings = settings;
}

bool UITuningPanel::PricesSet() const
{
    return settings && !settings->generalSettings->tuningPrices.empty();
}

void UITuningPanel::OnEnable()
{
    // The check on colorChanged_ keeps a second enabling from subscribing twice, which would
    // refresh the rows twice per change. Before injection there is nothing to subscribe to.
    if (skinManager && !colorChanged_)
        colorChanged_ = skinManager->onActiveColorChanged.Subscribe([this] { UpdateTuning(false); });
    // Bars jump to their levels when the panel appears; on a colour change they ease there
    // instead.
    UpdateTuning(true);
}

// The empty subscription replaces the live one, which also lets the next OnEnable subscribe again.
void UITuningPanel::OnDisable() { colorChanged_ = Engine::Subscription(); }

void UITuningPanel::UpdateTuning(bool immediate)
{
    // Every row is reset first, so the early returns below leave level 0 and a dead button, as for
    // a colour the player doesn't own. In the eased case the bar doesn't dip to 0, because the
    // target is set again before the next Update.
    for (auto& row : sliders)
        if (row) row->Reset();
    if (!skinManager || !skinManager->ActiveSkinColorIsAvailable()) return;
    if (!PricesSet()) {
        Engine::Debug::LogError("the tuning price table is empty: no upgrade can be priced");
        return;
    }
    activeSkinTuning = skinManager->GetActiveSkinTuning();
    for (std::size_t i = 0; i < sliders.size() && i < kRowsOrder.size(); ++i) {
        UITuningSlider* row = sliders[i].Get();
        if (!row) continue;
        // Must come before SetCurrentValue, which switches the button off at the top level. The
        // other way round, a full row could be pressed again.
        row->SetInteractable(true);
        row->SetCurrentValue(activeSkinTuning.*kRowsOrder[i].field, immediate);
    }
}

void UITuningPanel::SaveTuning()
{
    if (skinManager) skinManager->UpdateSkinTuning(activeSkinTuning);
}

void UITuningPanel::TryUpgrade(int currentLevel, const std::function<void(SkinTuning&)>& action)
{
    if (!skinManager || !playerMeta || !skinManager->ActiveSkinColorIsAvailable() || !PricesSet()) return;
    // The button is off at the top level; a press that still arrives buys nothing.
    if (currentLevel >= settings->generalSettings->tuningMaxLevel) return;
    // The price is looked up by the level already reached: going from level 2 to 3 costs
    // GetPrice(2). Coins equal to the price are enough.
    const int price = settings->generalSettings->GetPrice(currentLevel);
    if (playerMeta->CoinsCount() < price) {
        if (showCoinsShop) showCoinsShop();
        else ShopWindow::Show();
        return;
    }
    playerMeta->PayCoins(price);
    action(activeSkinTuning);
    // The raised copy is stored before the refresh, because UpdateTuning reloads activeSkinTuning
    // from the skin manager and would otherwise overwrite the level just paid for.
    SaveTuning();
    UpdateTuning(false);
    HalvornTools::Haptic::Vibrate(HalvornTools::HapticType::Medium);
}

// In each of these methods the level passed and the field raised must be the same one, since the
// level sets both the price and the limit.
void UITuningPanel::UpgradeMagnet() { TryUpgrade(activeSkinTuning.magnet, [](SkinTuning& t) { ++t.magnet; }); }
void UITuningPanel::UpgradeX5() { TryUpgrade(activeSkinTuning.x5, [](SkinTuning& t) { ++t.x5; }); }
void UITuningPanel::UpgradeRadar() { TryUpgrade(activeSkinTuning.radar, [](SkinTuning& t) { ++t.radar; }); }
void UITuningPanel::UpgradeSpeed() { TryUpgrade(activeSkinTuning.speed, [](SkinTuning& t) { ++t.speed; }); }
void UITuningPanel::UpgradeRotation() { TryUpgrade(activeSkinTuning.rotation, [](SkinTuning& t) { ++t.rotation; }); }
void UITuningPanel::UpgradeZoom() { TryUpgrade(activeSkinTuning.zoom, [](SkinTuning& t) { ++t.zoom; }); }

UITuningPanel* UITuningPanel::Create(Engine::Transform* parent)
{
    namespace UI = Engine::UI;
    using Engine::Vector2;
    // Six rows of 46 with a spacing of 6 take 52 each, 312 in all.
    Engine::GameObject* root = UI::DefaultControls::CreateUIObject("TuningPanel", parent, Vector2(560, 6 * 52.0f));
    // Kept inactive while it is built, so that OnEnable finds all the rows when the object is
    // switched on at the end.
    root->SetActive(false);
    auto* column = root->AddComponent<UI::VerticalLayoutGroup>();
    column->spacing = 6;
    auto* panel = root->AddComponent<UITuningPanel>();
    using Upgrade = void (UITuningPanel::*)();
    const std::array<Upgrade, kRows> upgrades{&UITuningPanel::UpgradeMagnet, &UITuningPanel::UpgradeX5,
                                              &UITuningPanel::UpgradeRadar,  &UITuningPanel::UpgradeSpeed,
                                              &UITuningPanel::UpgradeRotation, &UITuningPanel::UpgradeZoom};
    for (std::size_t i = 0; i < kRowsOrder.size(); ++i) {
        Engine::GameObject* rowObject = UI::DefaultControls::CreateUIObject(kRowsOrder[i].name, root->transform(),
                                                                            Vector2(560, 46));
        // The parts are 100 + 170 + 70 + 70 + 110 = 520 wide, and four gaps of 8 make 552, which
        // fits the row's 560.
        auto* line = rowObject->AddComponent<UI::HorizontalLayoutGroup>();
        line->spacing = 8;
        auto* row = rowObject->AddComponent<UITuningSlider>();
        UI::DefaultControls::CreateText("Name", rowObject->transform(), kRowsOrder[i].name, 20, Engine::Color::white,
                                        UI::TextAnchor::MiddleLeft, Vector2(100, 40));
        UI::Slider* bar = UI::DefaultControls::CreateSlider("Level", rowObject->transform(), Vector2(170, 20));
        // The bar only displays the level; the player can't drag it.
        bar->SetInteractable(false);
        row->slider = Engine::Ref<UI::Slider>(bar);
        row->upgradeCount = Engine::Ref<UI::Text>(UI::DefaultControls::CreateText(
            "Bonus", rowObject->transform(), "+0%", 20, Engine::Color::white, UI::TextAnchor::MiddleCenter, Vector2(70, 40)));
        row->upgradePrice = Engine::Ref<UI::Text>(UI::DefaultControls::CreateText(
            "Price", rowObject->transform(), "", 20, Engine::Color(1, 0.85f, 0.2f, 1), UI::TextAnchor::MiddleCenter,
            Vector2(70, 40)));
        UI::Button* button = UI::DefaultControls::CreateButton("Upgrade", rowObject->transform(), "Upgrade", Vector2(110, 40));
        row->button = Engine::Ref<UI::Button>(button);
        panel->rowClicks_.Add(button->onClick.Subscribe([row] { row->Upgrade(); }));
        // The method pointer is copied into the handler because the upgrades array is gone once
        // Create returns.
        panel->rowClicks_.Add(row->OnUpgradeClick.Subscribe([panel, upgrade = upgrades[i]] { (panel->*upgrade)(); }));
        panel->sliders.emplace_back(row);
    }
    root->SetActive(true);
    return panel;
}

} // namespace Roadix
