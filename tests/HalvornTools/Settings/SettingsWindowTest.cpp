#include "HalvornTools/Settings/OpenSettings.h"
#include "HalvornTools/Settings/SettingsCustomization.h"
#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/interface/Window.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace Engine;
using HalvornTools::SettingsModuleSettings;
using HalvornTools::SettingsWindow;
using HalvornTools::UI::Windows;

class OtherWindow : public HalvornTools::UI::Window {};
class GameSettingsWindow : public SettingsWindow {};

class SettingsWindowTest : public Tests::UIFixture {
protected:
    SettingsWindowTest()
    {
        SettingsModuleSettings::ResetInstance();
        rootObject = UI::DefaultControls::CreateUIObject("Windows", root());
        rootObject->SetActive(false);
        GameObject* other = UI::DefaultControls::CreateUIObject("Other", rootObject->transform());
        otherWindow = other->AddComponent<OtherWindow>();
    }
    ~SettingsWindowTest() override { SettingsModuleSettings::ResetInstance(); }

    // Creates the root, which registers the windows already under it.
    void MakeRoot()
    {
        rootObject->SetActive(true);
        rootObject->AddComponent<Windows>();
    }

    // A settings window template whose copies start hidden; counts the copies made.
    void SetTemplate(Template::Builder more = {})
    {
        SettingsModuleSettings::instance().window.windowTemplate =
            Template("SettingsWindow", [this, more](GameObject& r) {
                ++made;
                r.SetActive(false);
                r.AddComponent<SettingsWindow>();
                if (more) more(r);
            });
    }

    GameObject* rootObject = nullptr;
    OtherWindow* otherWindow = nullptr;
    int made = 0;
};

} // namespace

TEST_F(SettingsWindowTest, ShowMakesTheWindowFromTheSettingsTemplateOnceAndHidesTheOthers)
{
    MakeRoot();
    SetTemplate();
    otherWindow->SetShown(true);

    SettingsWindow::Show();
    SettingsWindow* window = HalvornTools::UI::Window::Get<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
    EXPECT_TRUE(window->closeOthers);
    EXPECT_FALSE(otherWindow->shown());
    EXPECT_EQ(window->transform()->parent(), rootObject->transform());

    window->OnClosePressed();
    otherWindow->SetShown(true);
    SettingsWindow::Show(); // reused
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(window->shown());
    EXPECT_FALSE(otherWindow->shown());
    EXPECT_EQ(Windows::instance()->windows.size(), 2u);
}

TEST_F(SettingsWindowTest, ASettingsWindowOfTheGameUnderTheRootComesFirst)
{
    GameObject* object = UI::DefaultControls::CreateUIObject("GameSettings", rootObject->transform());
    object->SetActive(false);
    auto* own = object->AddComponent<GameSettingsWindow>();
    MakeRoot();
    SetTemplate();

    SettingsWindow::Show();
    EXPECT_TRUE(own->shown());
    EXPECT_EQ(made, 0);
}

TEST_F(SettingsWindowTest, WithoutATemplateOrAWindowThereIsNothingToShow)
{
    MakeRoot();
    EXPECT_THROW(SettingsWindow::Show(), std::logic_error);
    EXPECT_EQ(Windows::instance()->windows.size(), 1u);
    EXPECT_EQ(HalvornTools::UI::Window::Get<SettingsWindow>(), nullptr);
}

TEST_F(SettingsWindowTest, OpenSettingsButtonShowsTheWindow)
{
    MakeRoot();
    SetTemplate();
    UI::Button* button = UI::DefaultControls::CreateButton("Open", root(), "Settings");
    button->gameObject()->SetActive(false);
    button->gameObject()->AddComponent<HalvornTools::OpenSettings>()->button = Ref<UI::Button>(button);
    button->gameObject()->SetActive(true);

    Click(CentreOf(button));
    SettingsWindow* window = HalvornTools::UI::Window::Get<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
}

TEST_F(SettingsWindowTest, EachCopyTakesTheFontsAndPicturesThatAreSet)
{
    SettingsModuleSettings& settings = SettingsModuleSettings::instance();
    settings.headerFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    settings.captionFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    settings.windowPic = UI::BuiltInSprites::RoundedRect();
    settings.onPic = UI::BuiltInSprites::Circle();
    settings.starsPic = UI::BuiltInSprites::Ring();
    // infoFont, crossPic and offPic stay none: those targets keep their own.
    const auto ownFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    const auto ownPic = UI::BuiltInSprites::White();

    SetTemplate([ownFont, ownPic](GameObject& r) {
        auto* customization = r.AddComponent<HalvornTools::SettingsCustomization>();
        auto text = [&r, ownFont](const char* name) {
            UI::Text* label = UI::DefaultControls::CreateText(name, r.transform(), name, 20, Color::black);
            label->font = ownFont;
            return Ref<UI::Text>(label);
        };
        auto image = [&r, ownPic](const char* name) {
            UI::Image* picture = UI::DefaultControls::CreateImage(name, r.transform(), Vector2(10, 10), Color::white);
            picture->sprite = ownPic;
            return Ref<UI::Image>(picture);
        };
        customization->header = text("Header");
        customization->captions = {text("Sound"), Ref<UI::Text>(), text("Music")};
        customization->info = text("Info");
        customization->window = image("Window");
        // cross stays unset
        customization->ons = {image("On1"), image("On2")};
        customization->offs = {image("Off1")};
        customization->stars = {image("Star")};
    });
    MakeRoot();
    SettingsWindow::Show();
    SettingsWindow* window = HalvornTools::UI::Window::Get<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    auto* c = window->GetComponent<HalvornTools::SettingsCustomization>();
    ASSERT_NE(c, nullptr);

    EXPECT_EQ(c->header->font, settings.headerFont);
    EXPECT_EQ(c->captions[0]->font, settings.captionFont);
    EXPECT_EQ(c->captions[2]->font, settings.captionFont);
    EXPECT_EQ(c->info->font, ownFont);
    EXPECT_EQ(c->window->sprite, settings.windowPic);
    EXPECT_EQ(c->ons[0]->sprite, settings.onPic);
    EXPECT_EQ(c->ons[1]->sprite, settings.onPic);
    EXPECT_EQ(c->offs[0]->sprite, ownPic);
    EXPECT_EQ(c->stars[0]->sprite, settings.starsPic);
}
