/*
 * Builds the profile card and fills its labels. Create lays out the rows and the close button and
 * ends with Wire; Show copies the current statistics into the labels before the base class makes
 * the card visible, so reopening it refreshes the figures.
 */
#include "game/meta/Screens/UIProfileMenu.h"

#include "game/meta/PlayerMeta.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <string>
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"


namespace Roadix {

namespace {

void Set(const Engine::Ref<Engine::UI::Text>& label, const std::string& text)
{
    if (Engine::UI::Text* shown = label.Get()) shown->text = text;
}

// Lengths and food are kept as floats; the profile shows them cut to whole numbers.
std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

} // namespace

void UIProfileMenu::Wire()
{
    // Dropping the old subscriptions first lets Wire run again without a click closing twice.
    buttons_.Clear();
    if (auto* button = closeButton.Get()) buttons_ += button->onClick.Subscribe([this] { Close(); });
}

void UIProfileMenu::Show()
{
    // Without player data the labels keep their previous text and the card still opens.
    if (playerMeta) {
        const CarStats stats = playerMeta->stats();
        Set(nicknameText, playerMeta->Nickname());
        Set(bestResultText, Whole(stats.MaxInSessionCarLength));
        Set(totalText, Whole(stats.CarLengthTotal));
        Set(foodTotalText, Whole(stats.TotalFood));
        Set(killsText, std::to_string(stats.TotalKills));
        Set(deathsText, std::to_string(stats.TotalDeaths));
        Set(gamesPlayedText, std::to_string(stats.GamesPlayed));
    }
    UIMenuBase::Show();
}


UIProfileMenu* UIProfileMenu::Create(Engine::Transform* parent)
{
    Engine::Transform* card = nullptr;
    auto* menu = ScreenArt::CardScreen<UIProfileMenu>("ProfileMenu", parent, Engine::Vector2(640, 580),
            "Profile", 44, card);
    // Rows are 60 apart, starting at 120: index 0 is at 120 and index 6 at 480, within the card's
    // height of 580.
    const auto row = [&](const char* name, const char* caption, int index) {
        return Engine::Ref<Engine::UI::Text>(ScreenArt::Row(card, name, caption, 120.0f + 60.0f * index));
    };
    menu->nicknameText = row("Nickname", "Nickname", 0);
    menu->bestResultText = row("BestResult", "Best length", 1);
    menu->totalText = row("Total", "Total length", 2);
    menu->foodTotalText = row("FoodTotal", "Food eaten", 3);
    menu->killsText = row("Kills", "Kills", 4);
    menu->deathsText = row("Deaths", "Deaths", 5);
    menu->gamesPlayedText = row("GamesPlayed", "Games played", 6);
    menu->closeButton = Engine::Ref<Engine::UI::Button>(ScreenArt::CloseButton(card));
    // One button serves both keys, so Enter and Escape each close the profile.
    menu->defaultButton = menu->closeButton;
    menu->Wire();
    return menu;
}

} // namespace Roadix
