/*
 * Runs the flow between screens: what is shown, and what comes after it closes. Create builds the
 * screens once, hidden, under one canvas; Inject later hands the services to those that need them.
 * ShowMenu records the active screen and sets its on-hide callback, so a chain such as chest,
 * reward, rate-us, main menu is a series of callbacks run by Hide(true). ShowMainMenu is where
 * these chains end, and it may first divert to the level-up window. Update sends Enter and Escape
 * to the topmost screen.
 */
#include "game/meta/Screens/UIManager.h"

#include "game/meta/RateUs/UIRateUsWindow.h"

#include "HalvornTools/Haptic/Haptic.h"
#include "HalvornTools/interface/SafeRect.h"
#include "HalvornTools/interface/Windows.h"
#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/Hud/BlockRaycasts.h"
#include "game/meta/Hud/PowerUpIconRow.h"
#include "game/meta/Hud/UIInGamePushManager.h"
#include "game/meta/Hud/UIScoreboard.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/ChestScreens.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/Garage/UIGarageWindow.h"
#include "game/meta/Screens/UIChestButton.h"
#include "game/meta/Screens/UIChestWindow.h"
#include "game/meta/Screens/UIGameOverMenu.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "game/meta/Screens/UILevelUpWindow.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIProfileMenu.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "game/meta/Screens/UITimeGamemodeTimer.h"
#include "game/meta/Screens/UILastChanceMenu.h"
#include "game/meta/Screens/UITimeIsUpWindow.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace Roadix {

namespace {

// Over the arena's HUD, under the toolkit's windows (settings, consent, messages).
constexpr int kSortingOrder = 1;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

} // namespace

// Call it after Create, since the services are copied only into windows that already exist.
// Calling it again replaces the earlier pointers there.
void UIManager::Inject(Di::Container& container)
{
    playerMeta = container.TryResolve<PlayerMeta>();
    skinManager = container.TryResolve<SkinManager>();
    settings = container.TryResolve<Settings>();
    if (mainMenu) mainMenu->skinManager = skinManager;
    if (selectGameModeWindow) selectGameModeWindow->playerMeta = playerMeta;
    if (gameOverWindow) {
        gameOverWindow->playerMeta = playerMeta;
        gameOverWindow->settings = settings;
    }
    if (profileMenu) profileMenu->playerMeta = playerMeta;
    if (levelUpWindow) levelUpWindow->playerMeta = playerMeta;
    if (lastChanceWindow) {
        lastChanceWindow->playerMeta = playerMeta;
        lastChanceWindow->settings = settings;
    }
    if (timeIsUpWindow) {
        timeIsUpWindow->playerMeta = playerMeta;
        timeIsUpWindow->settings = settings;
    }
}

// The previous active screen is not hidden here, only replaced as the active one; a caller that
// wants it gone calls HideActiveMenu first, while the garage relies on the main menu staying
// underneath. The callback is replaced at each call, so one left from an earlier showing cannot
// run; without an argument, closing leads to the main menu. The profile is closed first because
// ShowProfileMenu opens it outside this method.
void UIManager::ShowMenu(UIMenuBase& menu, std::function<void()> hideCallback)
{
    if (profileMenu) profileMenu->Hide(false);
    activeMenu = &menu;
    menu.onHide = hideCallback ? std::move(hideCallback) : [this] { OnMenuHide(); };
    menu.Show();
}

// Hide(false) skips the on-hide callback, so the chain stops here and the caller chooses the next
// screen. activeMenu keeps pointing at the hidden screen until the next ShowMenu.
void UIManager::HideActiveMenu()
{
    if (activeMenu) activeMenu->Hide(false);
}

void UIManager::ShowMainMenu()
{
    // Reaching the threshold exactly is enough. The window's callback comes back to this method,
    // directly or through the rate-us screen, so the test runs again after the level changes: if
    // the experience still covers the next level, the window opens once more before the menu does.
    if (playerMeta && levelUpWindow && playerMeta->CurrentExp() >= playerMeta->CalcExpForNextLevel(playerMeta->Level())) {
        HideActiveMenu();
        // Whether the rate-us screen comes next is decided as the window opens.
        const bool rate = isRateUsToShow();
        ShowMenu(*levelUpWindow, [this, rate] { rate ? ShowRateUsMenu() : ShowMainMenu(); });
        return;
    }
    if (mainMenu) ShowMenu(*mainMenu);
    ShowCoreGameUI(false);
    SetMapAndScoreboardVisible(false);
    ShowMainMenuButtonsPanel(true);
}

void UIManager::ShowLastChanceMenu() { ShowChanceMenu(lastChanceWindow); }

void UIManager::ShowTimeIsUpMenu() { ShowChanceMenu(timeIsUpWindow); }

void UIManager::ShowChanceMenu(UIMenuBase* menu)
{
    // Without the window, play ends as if the second chance had been declined.
    if (!menu) return ShowGameOverMenu();
    ShowMenu(*menu, [this] { ShowGameOverMenu(); });
    SetMapAndScoreboardVisible(false);
}

void UIManager::ShowGameOverMenu()
{
    // No callback is given, so closing the game over with Hide(true) returns to the main menu.
    if (gameOverWindow) ShowMenu(*gameOverWindow);
    SetMapAndScoreboardVisible(false);
}

// False as well when the window was not created, so the callbacks then go straight to the main
// menu.
bool UIManager::isRateUsToShow() const { return rateUsWindow && UIRateUsWindow::IsDue(); }

void UIManager::ShowRateUsMenu()
{
    if (!rateUsWindow) {
        ShowMainMenu();
        return;
    }
    ShowMainMenuButtonsPanel(false);
    ShowMenu(*rateUsWindow, [this] { ShowMainMenu(); });
}

void UIManager::ShowLevelUpWindow()
{
    if (levelUpWindow) ShowMenu(*levelUpWindow);
}

void UIManager::ShowRewardWindow(int reward)
{
    ShowMainMenuButtonsPanel(false);
    if (!rewardWindow) return;
    rewardWindow->Init(reward);
    // As after the level-up window: the rate-us screen when due, then the menu.
    const bool rate = isRateUsToShow();
    ShowMenu(*rewardWindow, [this, rate] { rate ? ShowRateUsMenu() : ShowMainMenu(); });
}

void UIManager::ShowChestWindow()
{
    ShowMainMenuButtonsPanel(false);
    if (!chestWindow) return;
    // Read now and copied into the callback, so the reward is the one in force when the chest
    // window opened. Without settings, the default value in GeneralSettings is used.
    const int reward = settings && settings->generalSettings ? settings->generalSettings->chestRewardBase
                                                             : GeneralSettings{}.chestRewardBase;
    ShowMenu(*chestWindow, [this, reward] { ShowRewardWindow(reward); });
}

// Shown without ShowMenu: activeMenu still names the screen beneath, and closing the profile with
// Hide(false) simply uncovers it.
void UIManager::ShowProfileMenu()
{
    CarsAnalytics::OnProfileOpened();
    if (profileMenu) profileMenu->Show();
}

void UIManager::ShowCoinsShop() { ShopWindow::Show(); }

void UIManager::BuyCoin() { ShowCoinsShop(); }

void UIManager::ShowGarageMenu()
{
    if (!garageWindow) return;
    ShowMainMenuButtonsPanel(false);
    ShowMenu(*garageWindow, [this] { ShowMainMenu(); });
}

void UIManager::SetMapAndScoreboardVisible(bool visible)
{
    if (scoreboard) scoreboard->gameObject()->SetActive(visible);
    if (!minimap) return;
    if (visible) minimap->Show();
    else minimap->Hide();
}

void UIManager::ShowCoreGameUI(bool visible) { SetActive(coreGameUI, visible); }

void UIManager::ShowMainMenuButtonsPanel(bool visible) { SetActive(mainMenuButtonsPanel, visible); }

void UIManager::ShowTimeGameModeTimer(float duration, std::function<void()> onTimeIsUp)
{
    if (uiTimeGamemodeTimer) uiTimeGamemodeTimer->Show(duration, std::move(onTimeIsUp));
}

void UIManager::HideTimeGameModeTimer()
{
    if (uiTimeGamemodeTimer) uiTimeGamemodeTimer->Hide();
}

float UIManager::TimeGameModeTimerLastDuration() const
{
    return uiTimeGamemodeTimer ? uiTimeGamemodeTimer->lastDuration() : 0.0f;
}

void UIManager::ShowInGamePush(int index, int count) { UIInGamePushManager::Show(index, count); }

void UIManager::ShowPowerUpIcon(PowerUpIcon icon, float duration) { PowerUpIconRow::Show(icon, duration); }

void UIManager::HapticVibro() { HalvornTools::Haptic::Vibrate(); }

UIMenuBase* UIManager::topScreen() const
{
    // Later siblings are drawn over earlier ones: the topmost shown screen is the last one.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = transform()->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        // Screens lie under the safe area.
        for (int j = child->transform()->childCount() - 1; j >= 0; --j) {
            Engine::GameObject* screen = child->transform()->GetChild(j)->gameObject();
            if (!screen->activeSelf()) continue;
            // Objects without a UIMenuBase, such as the heads-up display, are passed over even
            // when active. With the main menu and the mode selection both visible, the selection
            // is returned, as it was created later.
            if (auto* menu = screen->GetComponent<UIMenuBase>(); menu && menu->visible) return menu;
        }
    }
    return nullptr;
}

void UIManager::Start()
{
    if (returnBonusButton) openChest_ = returnBonusButton->eOpenChest.Subscribe([this] { ShowChestWindow(); });
}

void UIManager::Update()
{
    const Engine::Input& input = Engine::Input::Current();
    const bool enter = input.GetKeyDown(Engine::KeyCode::Return);
    const bool escape = input.GetKeyDown(Engine::KeyCode::Escape);
    if (!enter && !escape) return;
    // A toolkit window over the screens takes the keys itself.
    if (HalvornTools::UI::Windows::instance() && HalvornTools::UI::Windows::anyShown()) return;
    UIMenuBase* top = topScreen();
    if (!top) return;
    // Enter wins when both keys go down in one frame. Press ignores an unset, hidden or disabled
    // button, so the key then does nothing.
    UIMenuBase::Press(enter ? top->defaultButton.Get() : top->closeButton.Get());
}

// The order of the steps matters beyond drawing: the main menu's Create fills
// mainMenuButtonsPanel, which the chest buttons are then placed on, and the reward window must
// exist before ChestScreens receives it. The services are still null when this returns; Inject
// sets them.
UIManager* UIManager::Create(ArenaScene& arena)
{
    using Engine::UI::DefaultControls;
    using Engine::UI::RectTransform;
    Engine::UI::Canvas* canvas = DefaultControls::CreateCanvas("Screens", Engine::Vector2(1280, 720));
    canvas->sortingOrder = kSortingOrder;
    auto* manager = canvas->gameObject()->AddComponent<UIManager>();
    manager->minimap = arena.minimap();

    Engine::GameObject* safeArea = DefaultControls::CreateUIObject("SafeArea", canvas->transform());
    DefaultControls::Stretch(RectTransform::Of(safeArea));
    safeArea->AddComponent<HalvornTools::UI::SafeRect>();
    Engine::Transform* area = safeArea->transform();

    // In drawing order: the heads-up display under the screens, the menu under the screens
    // shown over it.
    Engine::GameObject* core = DefaultControls::CreateUIObject("CoreGameUI", area);
    DefaultControls::Stretch(RectTransform::Of(core));
    manager->uiTimeGamemodeTimer = UITimeGamemodeTimer::Create(core->transform());
    manager->scoreboard = UIScoreboard::Create(core->transform());
    UIInGamePushManager::Create(core->transform());
    PowerUpIconRow::Create(core->transform());
    core->SetActive(false);
    manager->coreGameUI = Engine::Ref<Engine::GameObject>(core);

    // The menu offers the settings window once its template is there.
    manager->mainMenu = UIMainMenu::Create(area, *manager);
    manager->gameOverWindow = UIGameOverMenu::Create(area);
    manager->lastChanceWindow = UILastChanceMenu::Create(area);
    manager->timeIsUpWindow = UITimeIsUpWindow::Create(area);
    manager->levelUpWindow = UILevelUpWindow::Create(area);
    manager->rewardWindow = UIRewardWindow::Create(area);
    manager->selectGameModeWindow = UISelectGameModeWindow::Create(area, *manager);
    // Set here since the selection window does not exist yet when the main menu is built.
    manager->mainMenu->selectGameMenu = manager->selectGameModeWindow;
    manager->profileMenu = UIProfileMenu::Create(area);
    manager->garageWindow = UIGarageWindow::Create(area, *manager);
    manager->rateUsWindow = UIRateUsWindow::Create(area);
    // The chests' buttons on the menu's panel; their windows over the other screens.
    ChestScreens* chests = ChestScreens::Create(manager->mainMenuButtonsPanel->transform(), area, manager->rewardWindow);
    // Leaves opening to this manager: Start answers the button's event with ShowChestWindow, which
    // gives the window the callback leading to the reward.
    chests->opensChestWindow = false;
    manager->chestWindow = chests->chestWindow.Get();
    manager->returnBonusButton = chests->returnBonusButton.Get();
    manager->questChestButton = chests->questChestButton.Get();
    // Comes after the screens in this area, so the coins are drawn over them.
    manager->mainMenu->PlaceCoinsButton(area, *manager);
    // Over all of the game's interface while a toolkit window is open.
    BlockRaycasts::Create(canvas->transform());
    return manager;
}

} // namespace Roadix
