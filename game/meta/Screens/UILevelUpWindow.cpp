/*
 * Announces the next level and grants it when the window is closed. Show only displays the coming
 * number; Close raises the saved level, shares it if the toggle is on, and hides the window.
 * Create builds the card and wires its single button, which serves as both default and close
 * button.
 */
#include "game/meta/Screens/UILevelUpWindow.h"

#include "HalvornTools/services/Share/ShareManager.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "game/meta/PlayerMeta.h"
#include "platform/engine/Format.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"


namespace Roadix {

void UILevelUpWindow::Wire()
{
    buttons_.Clear();
    if (auto* button = defaultButton.Get()) buttons_ += button->onClick.Subscribe([this] { Close(); });
    // Create uses one button for both roles. Without this comparison a single press would run
    // Close twice and raise the level by two.
    if (auto* button = closeButton.Get(); button && button != defaultButton.Get())
        buttons_ += button->onClick.Subscribe([this] { Close(); });
}

std::string UILevelUpWindow::ShareText(int level)
{
    return Engine::Format(kShareFormat, level) + "\n" + HalvornTools::Share::ShareSettings::gameLink();
}

void UILevelUpWindow::Show()
{
    // The level has not been raised yet, hence the + 1: with level 3 saved the window shows 4, and
    // Close then makes it 4.
    if (playerMeta)
        if (Engine::UI::Text* label = levelText.Get()) label->text = std::to_string(playerMeta->Level() + 1);
    UIMenuBase::Show();
}

void UILevelUpWindow::Close()
{
    if (playerMeta) {
        // Raised before the sharing, so that the shared text names the same level the window
        // showed.
        playerMeta->IncLevel();
        if (Engine::UI::Toggle* toggle = shareToggle.Get(); toggle && toggle->isOn())
            HalvornTools::Share::ShareManager::Share(ShareText(playerMeta->Level()));
    }
    Hide(true);
}


UILevelUpWindow* UILevelUpWindow::Create(Engine::Transform* parent)
{
    using Engine::Vector2;
    using Engine::UI::RectTransform;
    Engine::Transform* card = nullptr;
    auto* window = ScreenArt::CardScreen<UILevelUpWindow>("LevelUpWindow", parent, Vector2(600, 460),
            "Level up!", 48, card);
    ScreenArt::Label(card, "Caption", "Your new level", 28, 100);
    window->levelText = Engine::Ref<Engine::UI::Text>(ScreenArt::Label(card, "LevelText", "", 96, 140,
            ScreenArt::kSecondButton));
    Engine::UI::Toggle* toggle =
        Engine::UI::DefaultControls::CreateToggle("ShareToggle", card, "Share my level", Vector2(260, 36));
    RectTransform::Of(toggle->gameObject())->SetAnchoredPosition(Vector2(0, -90));
    // Sharing is off until the player asks for it, and setting it this way raises no change event.
    toggle->SetIsOnWithoutNotify(false);
    window->shareToggle = Engine::Ref<Engine::UI::Toggle>(toggle);
    Engine::UI::Button* ok = ScreenArt::Button(card, "OkButton", "Great!", ScreenArt::kMainButton,
            Vector2(260, 80), 0, 30);
    window->defaultButton = Engine::Ref<Engine::UI::Button>(ok);
    // Shares the button instead of adding a cross, which is the case Wire's comparison handles.
    window->closeButton = window->defaultButton;
    window->Wire();
    return window;
}

} // namespace Roadix
