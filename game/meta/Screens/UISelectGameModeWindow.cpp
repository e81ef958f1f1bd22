/*
 * Lets the player pick one of two match modes and starts it. Each mode button asks the GameManager
 * for its kind of match, reports the choice to analytics and then runs the shared StartGame, which
 * swaps the menu for the match display. The close button only hides the window. Create sets
 * uiManager, while playerMeta has to be set from outside.
 */
#include "game/meta/Screens/UISelectGameModeWindow.h"

#include "game/arena/Game/GameManager.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/UIManager.h"
#include "platform/engine/ui/Button.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"


namespace Roadix {

void UISelectGameModeWindow::Wire()
{
    // Dropping the old subscriptions first keeps a repeated Wire from starting a match twice on
    // one click.
    buttons_.Clear();
    if (auto* button = infinityModeButton.Get()) buttons_ += button->onClick.Subscribe([this] { OnInfinityMode(); });
    if (auto* button = timeModeButton.Get()) buttons_ += button->onClick.Subscribe([this] { OnTimeMode(); });
    if (auto* button = closeButton.Get()) buttons_ += button->onClick.Subscribe([this] { Hide(false); });
}

void UISelectGameModeWindow::OnInfinityMode()
{
    if (GameManager* manager = GameManager::instance()) manager->StartInfinityGame();
    CarsAnalytics::ModeInfinitySelected();
    StartGame();
}

void UISelectGameModeWindow::OnTimeMode()
{
    if (GameManager* manager = GameManager::instance()) manager->StartTimeGame();
    CarsAnalytics::ModeFixedTimeSelected();
    StartGame();
}

void UISelectGameModeWindow::StartGame()
{
    // Both pointers are optional here: without one its step is skipped, and the window still
    // closes.
    if (playerMeta) playerMeta->StartGame();
    if (uiManager) {
        uiManager->ShowCoreGameUI(true);
        uiManager->HideActiveMenu();
    }
    // Passing false closes the window without moving on, since the match has already been started
    // above.
    Hide(false);
}


UISelectGameModeWindow* UISelectGameModeWindow::Create(Engine::Transform* parent, UIManager& manager)
{
    using Engine::Vector2;
    Engine::Transform* card = nullptr;
    auto* window = ScreenArt::CardScreen<UISelectGameModeWindow>("SelectGameModeWindow", parent,
            Vector2(760, 400), "Choose a mode", 44, card);
    // Only the address is kept, so the manager must outlive the window.
    window->uiManager = &manager;
    // The six minutes are plain text, not read from a setting, so a change of match length needs a
    // change here too.
    ScreenArt::Label(card, "Hint", "Endless: no time limit. Timed: six minutes.", 22, 110);
    // The two buttons sit 340 apart and are 300 wide, which leaves a gap of 40 between them.
    Engine::UI::Button* infinity =
        ScreenArt::Button(card, "InfinityModeButton", "Endless", ScreenArt::kMainButton, Vector2(300, 110), -170, 70);
    Engine::UI::Button* time =
        ScreenArt::Button(card, "TimeModeButton", "Timed", ScreenArt::kSecondButton, Vector2(300, 110), 170, 70);
    window->infinityModeButton = Engine::Ref<Engine::UI::Button>(infinity);
    window->timeModeButton = Engine::Ref<Engine::UI::Button>(time);
    window->defaultButton = window->infinityModeButton;
    window->closeButton = Engine::Ref<Engine::UI::Button>(ScreenArt::CloseButton(card));
    window->Wire();
    return window;
}

} // namespace Roadix
