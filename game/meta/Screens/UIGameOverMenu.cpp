/*
 * Shows the result of a finished match and offers the ways on from it. Create builds the hidden
 * screen and calls Wire, which ties the three buttons to their handlers; Show then fills in the
 * figures from playerMeta and reports the lost level. Trying again starts a match in the mode held
 * by the settings, the menu button just hides the screen, and sharing leaves it open.
 */
#include "game/meta/Screens/UIGameOverMenu.h"

#include "HalvornTools/services/Share/ShareManager.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/PlayerMeta.h"
#include "platform/engine/Format.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"


namespace Roadix {

void UIGameOverMenu::Wire()
{
    // Dropping the old subscriptions first lets Wire run again without a click being handled
    // twice.
    buttons_.Clear();
    if (auto* button = menuButton.Get()) buttons_ += button->onClick.Subscribe([this] { GoToMainMenu(); });
    if (auto* button = shareButton.Get()) buttons_ += button->onClick.Subscribe([this] { Share(); });
    if (auto* button = tryAgainButton.Get()) buttons_ += button->onClick.Subscribe([this] { TryAgain(); });
}

std::string UIGameOverMenu::LengthText(float value)
{
    return Engine::ToText(value);
}

std::string UIGameOverMenu::ShareText(float length)
{
    // The cast cuts towards zero and does not round: a length of 12.7 is shared as 12.
    return Engine::Format(kShareFormat, static_cast<int>(length), HalvornTools::Share::ShareSettings::gameLink());
}

void UIGameOverMenu::Show()
{
    // Without playerMeta the labels keep their text, but the level's end is still reported and the
    // screen still shown.
    if (playerMeta) {
        if (Engine::UI::Text* label = carLength.Get()) label->text = LengthText(playerMeta->CarLength());
        if (Engine::UI::Text* label = playerPlace.Get()) label->text = std::to_string(playerMeta->PlayerPlace());
    }
    CarsAnalytics::OnLevelFinish("lose");
    UIMenuBase::Show();
}

void UIGameOverMenu::TryAgain()
{
    // No interstitial is ever shown here, so the placement's completion runs at once, within
    // the tap: the new match starts before the session's game count goes up.
    TryAgainComplete();
    if (playerMeta) playerMeta->RestartGame();
}

void UIGameOverMenu::TryAgainComplete()
{
    // Missing settings count as not timed, so the infinity game is the fallback for both the
    // report and the start.
    const bool timed = settings && settings->generalSettings && settings->generalSettings->gameMode() == GameMode::Time;
    CarsAnalytics::OnTryAgain();
    CarsAnalytics::OnLevelStart(timed ? "time" : "infinity");
    if (GameManager* manager = GameManager::instance()) {
        if (timed) manager->StartTimeGame();
        else manager->StartInfinityGame();
    }
    // Hides with false, whereas the way to the main menu passes true; the match has already been
    // started above.
    Hide(false);
}

void UIGameOverMenu::GoToMainMenu()
{
    // As with try again: the completion runs at once.
    GoToMainMenuComplete();
}

void UIGameOverMenu::Share()
{
    CarsAnalytics::OnShared();
    // Without playerMeta the shared length is 0.
    HalvornTools::Share::ShareManager::Share(ShareText(playerMeta ? playerMeta->CarLength() : 0.0f));
}


UIGameOverMenu* UIGameOverMenu::Create(Engine::Transform* parent)
{
    using Engine::Vector2;
    Engine::Transform* card = nullptr;
    auto* menu = ScreenArt::CardScreen<UIGameOverMenu>("GameOverMenu", parent, Vector2(760, 460), "Game over",
            48, card);
    menu->carLength = Engine::Ref<Engine::UI::Text>(ScreenArt::Row(card, "CarLength", "Length", 130));
    menu->playerPlace = Engine::Ref<Engine::UI::Text>(ScreenArt::Row(card, "PlayerPlace", "Place", 200));
    // Row makes its value labels at size 30; the two results are enlarged to stand out from their
    // captions.
    for (const auto& value : {menu->carLength, menu->playerPlace}) value->fontSize = 40;
    // Measured from the card's middle the three buttons cover -350 to -150, -130 to 130 and 150 to
    // 350, which leaves gaps of 20; a wider button needs new x values.
    Engine::UI::Button* menuButton =
        ScreenArt::Button(card, "MenuButton", "Menu", ScreenArt::kPlainButton, Vector2(200, 80), -250, 40);
    Engine::UI::Button* tryAgain =
        ScreenArt::Button(card, "TryAgainButton", "Try again", ScreenArt::kMainButton, Vector2(260, 80), 0, 40);
    Engine::UI::Button* share =
        ScreenArt::Button(card, "ShareButton", "Share", ScreenArt::kSecondButton, Vector2(200, 80), 250, 40);
    menu->menuButton = Engine::Ref<Engine::UI::Button>(menuButton);
    menu->tryAgainButton = Engine::Ref<Engine::UI::Button>(tryAgain);
    menu->shareButton = Engine::Ref<Engine::UI::Button>(share);
    menu->defaultButton = menu->tryAgainButton;
    menu->closeButton = menu->menuButton;
    // Wire skips buttons that are not set, so it has to come after the assignments.
    menu->Wire();
    return menu;
}

} // namespace Roadix
