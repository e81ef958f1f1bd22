#pragma once

#include "game/arena/Game/IGameScreens.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>

namespace Engine {
class GameObject;
class Transform;
}

namespace Roadix {

class ArenaScene;
class MiniMap;
class PlayerMeta;
class Settings;
class SkinManager;
class UIGameOverMenu;
class UIGarageWindow;
class UILevelUpWindow;
class UIChestButton;
class UIChestWindow;
class UIMainMenu;
class UIMenuBase;
class UIProfileMenu;
class UIQuestChestButton;
class UIRateUsWindow;
class UIRewardWindow;
class UIScoreboard;
class UISelectGameModeWindow;
class UITimeGamemodeTimer;
class UILastChanceMenu;
class UITimeIsUpWindow;

// Shows and hides the game's screens: at most one is the active one, and each screen it shows
// gets an on-hide callback that decides what comes next. It also switches the play parts of
// the interface (heads-up display, minimap, the main menu's buttons) between menu and match,
// and presses the topmost screen's default button on Enter and its close button on Escape.
class UIManager : public Engine::Behaviour, public IGameScreens, public Di::IInjectable {
public:
    PlayerMeta* playerMeta = nullptr;
    SkinManager* skinManager = nullptr;
    Settings* settings = nullptr;
    UIMainMenu* mainMenu = nullptr;
    Engine::Ref<Engine::GameObject> mainMenuButtonsPanel;
    Engine::Ref<Engine::GameObject> coreGameUI;
    UISelectGameModeWindow* selectGameModeWindow = nullptr;
    UIGameOverMenu* gameOverWindow = nullptr;
    UIProfileMenu* profileMenu = nullptr;
    UILevelUpWindow* levelUpWindow = nullptr;
    UIRewardWindow* rewardWindow = nullptr;
    UIChestWindow* chestWindow = nullptr;
    UIRateUsWindow* rateUsWindow = nullptr;
    // The free chest's button on the main menu, and the quest chest's beside it.
    UIChestButton* returnBonusButton = nullptr;
    UIQuestChestButton* questChestButton = nullptr;
    MiniMap* minimap = nullptr;
    UIScoreboard* scoreboard = nullptr;
    UITimeGamemodeTimer* uiTimeGamemodeTimer = nullptr;
    UIMenuBase* activeMenu = nullptr;
    UIGarageWindow* garageWindow = nullptr;
    UILastChanceMenu* lastChanceWindow = nullptr;
    UITimeIsUpWindow* timeIsUpWindow = nullptr;

    void Inject(Di::Container& container) override;

    void ShowMenu(UIMenuBase& menu, std::function<void()> hideCallback = nullptr);
    void HideActiveMenu();
    void OnMenuHide() { ShowMainMenu(); }
    // The rate-us prompt's rule (a live root's prompt controller).
    bool isRateUsToShow() const;
    // The rate-us screen; the main menu comes after it.
    void ShowRateUsMenu();

    void ShowMainMenu() override;
    // The second chances; declining them, or their countdown's end, leads to the game over.
    void ShowLastChanceMenu() override;
    void ShowTimeIsUpMenu() override;
    void ShowGameOverMenu();
    void ShowLevelUpWindow();
    void ShowRewardWindow(int reward);
    // The free chest's window, then the reward window with the free chest's reward.
    void ShowChestWindow();
    void ShowProfileMenu();
    // The garage over the menu, without the menu's buttons; closing it shows the menu again.
    void ShowGarageMenu();
    // The coins shop window over whatever is shown; both open it.
    void ShowCoinsShop();
    void BuyCoin();

    void SetMapAndScoreboardVisible(bool visible) override;
    void ShowCoreGameUI(bool visible);
    void ShowMainMenuButtonsPanel(bool visible);
    void ShowTimeGameModeTimer(float duration, std::function<void()> onTimeIsUp) override;
    void HideTimeGameModeTimer() override;
    float TimeGameModeTimerLastDuration() const override;
    // The notice line of a match: 0 the coin's, 1 the kill's.
    void ShowInGamePush(int index, int count) override;
    void ShowPowerUpIcon(PowerUpIcon icon, float duration) override;
    void HapticVibro();

    // The screen Enter and Escape act on: the topmost shown one, or null.
    UIMenuBase* topScreen() const;
    void Start() override;
    void Update() override;

    // The screens' canvas over the arena's HUD, laid out for 1280 x 720 inside the safe area,
    // every screen hidden; the minimap is the arena's.
    static UIManager* Create(ArenaScene& arena);

private:
    // A second-chance screen whose on-hide callback opens the game over.
    void ShowChanceMenu(UIMenuBase* menu);

    Engine::Subscription openChest_;
};

} // namespace Roadix
