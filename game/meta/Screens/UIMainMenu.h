#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class RawImage;
}

namespace Roadix {

class UIManager;

class SkinManager;
class UISelectGameModeWindow;

// The main menu over the background game: play (through the mode selection), play with five
// times the start length, the profile and the settings window.
class UIMainMenu : public UIMenuBase {
public:
    SkinManager* skinManager = nullptr;
    // The section of the menu now shown, or none.
    Engine::Ref<Engine::GameObject> activeSection;
    UISelectGameModeWindow* selectGameMenu = nullptr;
    // The preview stage's picture of the saved skin; hidden when there is no picture (no window).
    Engine::Ref<Engine::UI::RawImage> previewImage;
    // Shown only while the toolkit can open its settings window (a registered one or a
    // template), so the menu never offers a button that does nothing.
    Engine::Ref<Engine::GameObject> settingsButton;
    // The player's coins, shown with the menu and drawn over the screens opened from it.
    Engine::Ref<Engine::GameObject> coinsButton;

    // The garage preview of the saved skin in its saved colour, then shown.
    void Show() override;
    // The preview stops with the menu.
    void Hide(bool goToMainMenu) override;

    // Both open the mode selection over the menu.
    void Play();
    void StartGame();
    // The next match starts with five times the start length.
    void PlayX5();
    void ShowSection(Engine::GameObject* section);
    void OnOpenSettingsPressed();
    static bool SettingsWindowAvailable();

    // The coins button as the last child of over (drawn over every screen there); it opens
    // the coins shop.
    void PlaceCoinsButton(Engine::Transform* over, UIManager& manager);

    // The menu's title and its panel of buttons, hidden; the manager opens the profile.
    static UIMainMenu* Create(Engine::Transform* parent, UIManager& manager);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
