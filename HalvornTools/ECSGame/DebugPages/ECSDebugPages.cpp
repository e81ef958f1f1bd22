/*
 * Builds the debug panel's pages and connects their controls to the running game.
 * RegisterTemplates stores one builder per page name; a builder sizes its root, adds the page
 * component, lays out rows of controls and puts references to them in the page's fields.
 * AwakePlaying then reads those fields and binds each control to ECSDebugActions, PlayPauseView or
 * Haptic. Actions on the world, the money and the level fetch the root at the moment of the press
 * through LiveRoot, so a press without a root ends in a log line. The shell pages take part in the
 * first half only: they have controls but no binding step.
 */
#include "HalvornTools/ECSGame/DebugPages/ECSDebugPages.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/Haptic/Haptic.h"
#include "HalvornTools/debug/DebugSettings.h"
#include "HalvornTools/debug/Tweaks/PlayPauseView.h"
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <functional>
#include <utility>

namespace HalvornTools::ECSGame {

namespace {

namespace EUI = Engine::UI;
using Engine::Vector2;
using DebugTools::PageLayout::Button;
using DebugTools::PageLayout::Row;

// Adds the action to a button, or does nothing when the reference is empty, so a template without
// that control still works. The actions passed in this file capture no page, at most a speed, so
// they do not depend on the page's lifetime.
void OnClick(const Engine::Ref<EUI::Button>& button, std::function<void()> action)
{
    if (EUI::Button* b = button.Get()) b->onClick.Add(std::move(action));
}

// The live root, or nothing with a line in the log: a page may be pressed before a root exists.
GameRoot* LiveRoot()
{
    GameRoot* root = GameRoot::instance().Get();
    if (root == nullptr) Engine::Debug::LogWarning("no game root is running");
    return root;
}


// Has the same name as the control type, so plain Toggle in this file means this function and the
// type is written EUI::Toggle. The fixed 200 by 36 fits within the 44 that Page reckons for a row.
EUI::Toggle* Toggle(const std::string& name, Engine::Transform* parent, const std::string& label)
{
    return EUI::DefaultControls::CreateToggle(name, parent, label, Vector2(200, 36));
}

// A page of rows inside a tab it shares with other pages: its height is its rows'.
void Page(Engine::GameObject& root, int rows)
{
    // Each row takes 44, with 6 between neighbours and 16 over for the page: one row gives 16 + 44
    // + 0 = 60, two rows give 16 + 88 + 6 = 110. The count passed in must match the visible rows
    // the builder adds, because nothing here measures them.
    EUI::RectTransform::Of(&root)->SetSizeDelta(Vector2(640, 16 + rows * 44.0f + (rows - 1) * 6.0f));
    DebugTools::PageLayout::Column(&root);
}

// The first registration of a name wins. Each name is checked separately, so a repeated call adds
// just the missing ones, and a template registered earlier elsewhere under the same name is kept.
void RegisterOnce(const char* name, Engine::Template::Builder builder)
{
    if (!Engine::Templates::Find(name)) Engine::Templates::Register(name, std::move(builder));
}

} // namespace

void ECSDebugActions::ResetWorld()
{
    // The root is checked before anything is closed, so without one the windows stay open and
    // nothing changes.
    GameRoot* root = LiveRoot();
    if (root == nullptr) return;
    // Windows may show what the old world held.
    UI::Windows::CloseAll();
    root->ResetWorld();
}

// Does not ask LiveRoot first, so a missing root produces no warning here.
void ECSDebugActions::EmailSave() { Serialization::SendSaveToDeveloper("from debug panel"); }

// Division is done with a factor below one: the "/10" button passes 0.1.
void ECSDebugActions::MultiplyMoney(double by)
{
    if (GameRoot* root = LiveRoot()) root->Get<Player::Money::PlayerMoneyController>().DebugMultiply(by);
}

void ECSDebugActions::AddLevel()
{
    if (GameRoot* root = LiveRoot()) root->Get<Player::Level::PlayerLevelController>().DebugAddLevel(1);
}

// The speed goes to the DebugSettings singleton rather than to the root, so this also works while
// no root is running.
void ECSDebugActions::SetTimeSpeed(float speed) { DebugTools::DebugSettings::instance().SetTimeSpeed(speed); }

void GameRootDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    OnClick(resetButton, [] { ECSDebugActions::ResetWorld(); });
    OnClick(emailSaveButton, [] { ECSDebugActions::EmailSave(); });
}

// Runs on each enabling, unlike the click binding in AwakePlaying, so a reset button that was
// switched off is usable again when the page is next shown.
void GameRootDebugView::OnEnablePlaying()
{
    ECSModuleDebugPanel::OnEnablePlaying();
    if (EUI::Button* b = resetButton.Get()) b->SetInteractable(true);
}

void GameTimeDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    // Spelling out the first std::pair fixes the element type, which lets the other braces convert
    // to it. The speed is captured by value because the list is gone after the loop, while the
    // click actions stay.
    for (const auto& [button, speed] : {std::pair{xDot25, 0.25f}, {xDot50, 0.5f}, {x1, 1.0f}, {x2, 2.0f}, {x4, 4.0f}, {x8, 8.0f}})
        OnClick(button, [speed] { ECSDebugActions::SetTimeSpeed(speed); });
    if (Engine::GameObject* hidden = disabledByReleaseParent.Get()) hidden->SetActive(false);
    if (EUI::Toggle* toggle = showPause.Get()) {
        toggle->SetIsOnWithoutNotify(DebugTools::PlayPauseView::shouldBeShown());
        // In a release build the toggle still shows the current state but cannot be changed.
        toggle->SetInteractable(!BuildModeSettings::release());
        // Bound after the first setting, so showing the page writes no preference.
        toggle->onValueChanged.Add([](bool value) { DebugTools::PlayPauseView::SetShownInDebug(value); });
    }
}

void HapticsDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    if (EUI::Toggle* toggle = available.Get()) {
        toggle->SetIsOnWithoutNotify(Haptic::available());
        // This toggle only reports whether haptics are available; no handler is bound and the user
        // cannot flip it.
        toggle->SetInteractable(false);
    }
    if (EUI::Toggle* toggle = on.Get()) {
        // Without haptics the switch stays visible but locked. Its state is read and written
        // through the two lambdas, so Haptic holds the value and the page keeps no copy.
        toggle->SetInteractable(Haptic::available());
        AddToggle(toggle, [] { return Haptic::on(); }, [](bool value) { Haptic::SetOn(value); });
    }
    if (EUI::Toggle* toggle = logs.Get())
        AddToggle(toggle, [] { return Haptic::settings().log; }, [](bool value) { Haptic::settings().log = value; });
    OnClick(playDefault, [] { Haptic::Vibrate(); });
    OnClick(playLight, [] { Haptic::Vibrate(HapticType::Light); });
    OnClick(playMedium, [] { Haptic::Vibrate(HapticType::Medium); });
    OnClick(playHeavy, [] { Haptic::Vibrate(HapticType::Heavy); });
}

// Both buttons share one action and differ only in the factor, so a change to how money is scaled
// belongs in MultiplyMoney.
void PlayerMoneyDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    OnClick(x10, [] { ECSDebugActions::MultiplyMoney(10); });
    OnClick(div10, [] { ECSDebugActions::MultiplyMoney(0.1); });
}

void PlayerLevelDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    OnClick(addLevelButton, [] { ECSDebugActions::AddLevel(); });
}

void ECSDebugPages::RegisterTemplates()
{
    // The builder captures nothing and works only on the root it is given, so one registration can
    // serve several pages. The button fields must be filled before AwakePlaying runs, since
    // OnClick silently skips empty references.
    RegisterOnce("GameRootDebugView", [](Engine::GameObject& root) {
        Page(root, 1);
        auto* page = root.AddComponent<GameRootDebugView>();
        Engine::GameObject* row = Row("Buttons", root.transform());
        page->resetButton = Button("Reset", row->transform(), "Reset world", Vector2(220, 40));
        page->emailSaveButton = Button("EmailSave", row->transform(), "Mail the save", Vector2(220, 40));
    });
    RegisterOnce("GameTimeDebugView", [](Engine::GameObject& root) {
        // Counts the speed and pause rows only; the third row below is left out of the height
        // because AwakePlaying hides it.
        Page(root, 2);
        auto* page = root.AddComponent<GameTimeDebugView>();
        Engine::GameObject* speeds = Row("Speeds", root.transform());
        // Six buttons of 95 take 570 of the page's 640 width, leaving 70 for gaps and edges.
        // Another speed button would need a smaller size.
        const Vector2 size(95, 40);
        page->xDot25 = Button("xDot25", speeds->transform(), "x0.25", size);
        page->xDot50 = Button("xDot50", speeds->transform(), "x0.5", size);
        page->x1 = Button("x1", speeds->transform(), "x1", size);
        page->x2 = Button("x2", speeds->transform(), "x2", size);
        page->x4 = Button("x4", speeds->transform(), "x4", size);
        page->x8 = Button("x8", speeds->transform(), "x8", size);
        Engine::GameObject* pause = Row("Pause", root.transform());
        page->showPause = Toggle("ShowPause", pause->transform(), "Pause button");
        // Hidden by the page: nothing of this build needs it.
        page->disabledByReleaseParent = Row("DisabledByRelease", root.transform(), 0);
    });
    RegisterOnce("HapticsDebugView", [](Engine::GameObject& root) {
        Page(root, 2);
        auto* page = root.AddComponent<HapticsDebugView>();
        // Three toggles of 200 take 600 of the 640 width, so this row has no room for a fourth.
        Engine::GameObject* flags = Row("Flags", root.transform());
        page->available = Toggle("Available", flags->transform(), "Available");
        page->on = Toggle("On", flags->transform(), "On");
        page->logs = Toggle("Logs", flags->transform(), "Log calls");
        Engine::GameObject* play = Row("Play", root.transform());
        const Vector2 size(140, 40);
        page->playDefault = Button("Default", play->transform(), "Default", size);
        page->playLight = Button("Light", play->transform(), "Light", size);
        page->playMedium = Button("Medium", play->transform(), "Medium", size);
        page->playHeavy = Button("Heavy", play->transform(), "Heavy", size);
    });
    RegisterOnce("PlayerMoneyDebugView", [](Engine::GameObject& root) {
        Page(root, 1);
        auto* page = root.AddComponent<PlayerMoneyDebugView>();
        Engine::GameObject* row = Row("Buttons", root.transform());
        page->x10 = Button("x10", row->transform(), "Money x10");
        page->div10 = Button("div10", row->transform(), "Money /10");
    });
    // Pages of modules this game does not have: their controls do nothing.
    RegisterOnce("BonusDebugView", [](Engine::GameObject& root) {
        Page(root, 1);
        // BonusDebugView does not override AwakePlaying, so no click action is bound to this
        // button. The same holds for the other shell pages below.
        auto* page = root.AddComponent<BonusDebugView>();
        page->buttonTemplate = Button("BonusButton", Row("Buttons", root.transform())->transform(), "Bonus");
    });
    RegisterOnce("LocationsDebugView", [](Engine::GameObject& root) {
        Page(root, 1);
        auto* page = root.AddComponent<LocationsDebugView>();
        page->buttonTemplate = Button("LocationButton", Row("Buttons", root.transform())->transform(), "Location");
    });
    RegisterOnce("HardCurrencyDebugView", [](Engine::GameObject& root) {
        // Laid out like the money page, yet its x10 and div10 never reach MultiplyMoney, because
        // no override passes them to OnClick.
        Page(root, 1);
        auto* page = root.AddComponent<HardCurrencyDebugView>();
        Engine::GameObject* row = Row("Buttons", root.transform());
        page->x10 = Button("x10", row->transform(), "Hard x10");
        page->div10 = Button("div10", row->transform(), "Hard /10");
    });
    RegisterOnce("TutorialDebugView", [](Engine::GameObject& root) {
        Page(root, 1);
        auto* page = root.AddComponent<TutorialDebugView>();
        Engine::GameObject* row = Row("Tutorial", root.transform());
        page->tutorialEnabled = Toggle("TutorialEnabled", row->transform(), "Tutorial");
        page->shownChaprter = EUI::DefaultControls::CreateText("ShownChapter", row->transform(), "", 20, Engine::Color::white);
    });
    // Not one of the shells above: PlayerLevelDebugView binds its button in AwakePlaying, and a
    // press adds one level.
    RegisterOnce("PlayerLevelDebugView", [](Engine::GameObject& root) {
        Page(root, 1);
        auto* page = root.AddComponent<PlayerLevelDebugView>();
        Engine::GameObject* row = Row("Buttons", root.transform());
        page->addLevelButton = Button("AddLevel", row->transform(), "Level +1");
    });
}

} // namespace HalvornTools::ECSGame
