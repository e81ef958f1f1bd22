/*
 * Builds the main menu and answers its buttons. Create lays out the title, the skin preview and
 * the button panel, then ties clicks to the menu's own methods or to the UIManager. Show prepares
 * the preview, settings and coins before the base class activates the screen, and Hide clears up
 * before the base class may run the on-hide callback. The manager fills in skinManager and
 * selectGameMenu after Create, so they are tested before use.
 */
#include "game/meta/Screens/UIMainMenu.h"

#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/interface/Windows.h"
#include "game/arena/Game/GameManager.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "game/meta/Skins/SkinManager.h"
#include "game/meta/Skins/SkinPreviewStage.h"
#include "game/meta/Views/CoinsButton.h"
#include "platform/engine/GameObject.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "game/meta/Screens/UIManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"


namespace Roadix {

void UIMainMenu::Show()
{
    if (skinManager) {
        skinManager->ShowPreview(-1);
        skinManager->ResetToSavedColor();
    }
    if (Engine::GameObject* button = settingsButton.Get()) button->SetActive(SettingsWindowAvailable());
    if (Engine::GameObject* coins = coinsButton.Get()) coins->SetActive(true);
    // The texture is fetched at each Show, so the picture follows the stage's current one.
    if (Engine::UI::RawImage* image = previewImage.Get()) {
        image->texture = SkinPreviewStage::texture();
        image->gameObject()->SetActive(image->texture != nullptr);
    }
    UIMenuBase::Show();
}

// The coins button is not a child of the menu, so it is switched off here. Both steps precede the
// base call because Hide(true) runs the on-hide callback, which may show this menu again; run
// later, they would stop the new preview and hide the coins.
void UIMainMenu::Hide(bool goToMainMenu)
{
    if (skinManager) skinManager->StopPreview();
    if (Engine::GameObject* coins = coinsButton.Get()) coins->SetActive(false);
    UIMenuBase::Hide(goToMainMenu);
}

// Shows the window directly rather than through UIManager::ShowMenu, so the manager's active menu
// does not change and this menu stays visible beneath.
void UIMainMenu::Play()
{
    if (selectGameMenu) selectGameMenu->Show();
}

void UIMainMenu::StartGame() { Play(); }

void UIMainMenu::PlayX5()
{
    // Set before the selection opens, so it holds whichever mode is picked.
    if (GameManager* manager = GameManager::instance()) manager->isX5Size = true;
    Play();
}

// Null closes the current section and opens none.
void UIMainMenu::ShowSection(Engine::GameObject* section)
{
    if (Engine::GameObject* shown = activeSection.Get()) shown->SetActive(false);
    activeSection = Engine::Ref<Engine::GameObject>(section);
    if (section) section->SetActive(true);
}

bool UIMainMenu::SettingsWindowAvailable()
{
    if (!HalvornTools::UI::Windows::instance()) return false;
    return HalvornTools::UI::Windows::Get<HalvornTools::SettingsWindow>(nullptr, true) ||
           HalvornTools::SettingsWindow::settings().window.windowTemplateOrNone();
}

void UIMainMenu::OnOpenSettingsPressed()
{
    HalvornTools::SettingsWindow::Show();
    CarsAnalytics::OnSettingsOpened();
}

// Call it after the other screens under over exist, or later ones would be drawn above the coins.
// The button starts in the menu's present state: hidden during UIManager::Create, since Show has
// not run yet.
void UIMainMenu::PlaceCoinsButton(Engine::Transform* over, UIManager& manager)
{
    Engine::UI::Button* coins = CoinsButton::Create(over);
    coins->gameObject()->SetActive(visible);
    coinsButton = Engine::Ref<Engine::GameObject>(coins->gameObject());
    UIManager* owner = &manager;
    buttons_ += coins->onClick.Subscribe([owner] { owner->BuyCoin(); });
}

UIMainMenu* UIMainMenu::Create(Engine::Transform* parent, UIManager& manager)
{
    using Engine::Vector2;
    using Engine::UI::RectTransform;
    Engine::GameObject* root = ScreenArt::ScreenRoot("MainMenu", parent);
    auto* menu = root->AddComponent<UIMainMenu>();
    ScreenArt::Label(root->transform(), "Title", "ROADIX", 96, 70, Engine::Color::white);
    ScreenArt::Label(root->transform(), "Subtitle", "Become the longest car!", 34, 200, Engine::Color::white);

    Engine::GameObject* preview = Engine::UI::DefaultControls::CreateUIObject(
            "PreviewImage", root->transform(),
            Vector2(SkinPreviewStage::kWidth * 0.625f, SkinPreviewStage::kHeight * 0.625f));
    RectTransform::Of(preview)->SetAnchoredPosition(Vector2(0, -8));
    menu->previewImage = Engine::Ref<Engine::UI::RawImage>(preview->AddComponent<Engine::UI::RawImage>());
    menu->previewImage->raycastTarget = false;

    Engine::GameObject* panel = Engine::UI::DefaultControls::CreateUIObject("ButtonsPanel", root->transform());
    Engine::UI::DefaultControls::Stretch(RectTransform::Of(panel));
    // Kept by the manager, which hides the buttons while the title and picture stay, and later
    // adds the chest buttons here.
    manager.mainMenuButtonsPanel = Engine::Ref<Engine::GameObject>(panel);
    Engine::Transform* p = panel->transform();
    Engine::UI::Button* play = ScreenArt::Button(p, "PlayButton", "PLAY", ScreenArt::kMainButton,
            Vector2(340, 96), 0, 140);
    // Relies on ScreenArt::Button making the caption the first child.
    play->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->fontSize = 44;
    Engine::UI::Button* x5 =
        ScreenArt::Button(p, "PlayX5Button", "Start x5 longer", ScreenArt::kSecondButton, Vector2(300, 64), 0, 50);
    Engine::UI::Button* profile =
        ScreenArt::Button(p, "ProfileButton", "Profile", ScreenArt::kPlainButton, Vector2(200, 64), 0, 40);
    Engine::UI::Button* garage =
        ScreenArt::Button(p, "GarageButton", "Garage", ScreenArt::kPlainButton, Vector2(200, 64), 0, 40);
    Engine::UI::Button* settings =
        ScreenArt::Button(p, "SettingsButton", "Settings", ScreenArt::kPlainButton, Vector2(200, 64), 0, 40);
    // The side buttons keep to the bottom corners whatever the window's width.
    auto corner = [](Engine::UI::Button* button, float side) {
        // Anchor and pivot share one corner, so the offset is the gap to the edges. In a parent
        // 1280 wide, the settings button (side 1, 200 wide) spans x 1040 to 1240.
        auto* rect = RectTransform::Of(button->gameObject());
        rect->SetAnchors(Vector2(side, 0), Vector2(side, 0));
        rect->SetPivot(Vector2(side, 0));
        rect->SetAnchoredPosition(Vector2(side == 0 ? 40.0f : -40.0f, 40));
    };
    corner(profile, 0);
    corner(settings, 1);
    // The garage sits over the profile in the left corner.
    RectTransform::Of(garage->gameObject())->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    RectTransform::Of(garage->gameObject())->SetPivot(Vector2(0, 0));
    // The profile button reaches from 40 to 104 above the bottom edge, so 120 leaves a gap of 16.
    RectTransform::Of(garage->gameObject())->SetAnchoredPosition(Vector2(40, 120));

    // Enter starts play; closeButton stays unset, so Escape does nothing on this screen.
    menu->defaultButton = Engine::Ref<Engine::UI::Button>(play);
    menu->settingsButton = Engine::Ref<Engine::GameObject>(settings->gameObject());
    UIManager* owner = &manager;
    menu->buttons_ += play->onClick.Subscribe([menu] { menu->Play(); });
    menu->buttons_ += x5->onClick.Subscribe([menu] { menu->PlayX5(); });
    menu->buttons_ += garage->onClick.Subscribe([owner] { owner->ShowGarageMenu(); });
    menu->buttons_ += profile->onClick.Subscribe([owner] { owner->ShowProfileMenu(); });
    menu->buttons_ += settings->onClick.Subscribe([menu] { menu->OnOpenSettingsPressed(); });
    return menu;
}

} // namespace Roadix
