/*
 * Exercises the settings window from both ends: how it is found or created, and what the built-in
 * one shows and changes. The first fixture uses bare templates to follow SettingsWindow::Show,
 * which takes a window already registered under the Windows root, or else makes one from the
 * template in SettingsModuleSettings, or throws. The second fixture draws the built-in template in
 * a real window and clicks its rows, checking pixels, sounds and stored switches. Both share the
 * SettingsModuleSettings singleton, so they reset it before and after each test.
 */
#include "HalvornTools/Settings/OpenSettings.h"
#include "HalvornTools/Settings/SettingsCustomization.h"
#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/interface/Audio/MusicManager.h"
#include "HalvornTools/interface/Audio/SoundManager.h"
#include "HalvornTools/interface/Window.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Engine;
using HalvornTools::SettingsModuleSettings;
using HalvornTools::SettingsWindow;
using HalvornTools::UI::Windows;

class OtherWindow : public HalvornTools::UI::Window {};
// Stands for a settings window supplied by a game; Show has to accept the derived type in place of
// a template copy.
class GameSettingsWindow : public SettingsWindow {};

// Holds an inactive root with one unrelated window under it. Further windows go under the root
// first and MakeRoot is called afterwards, because the root registers what it finds there.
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
    // The singleton outlives the fixture, and the template put into it by SetTemplate holds a
    // pointer to this fixture.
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
        // The builder runs once per copy made, which is what lets made tell a reused window from a
        // new one. It captures this, so it must not run after the fixture is gone.
        SettingsModuleSettings::instance().window.windowTemplate =
            Template("SettingsWindow", [this, more](GameObject& r) {
                ++made;
                r.SetActive(false);
                r.AddComponent<SettingsWindow>();
                // Runs last, when the copy is hidden and already has its SettingsWindow. Without
                // an argument more is empty and is skipped.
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
    // Shown beforehand, so that finding it hidden later proves that Show closed it.
    otherWindow->SetShown(true);

    SettingsWindow::Show();
    SettingsWindow* window = HalvornTools::UI::Window::Get<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
    EXPECT_TRUE(window->closeOthers);
    EXPECT_FALSE(otherWindow->shown());
    // The copy belongs under the root, next to the windows that were there from the start.
    EXPECT_EQ(window->transform()->parent(), rootObject->transform());

    // Puts things back as they were before the first Show, except that the copy now exists.
    window->OnClosePressed();
    otherWindow->SetShown(true);
    SettingsWindow::Show(); // reused
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(window->shown());
    EXPECT_FALSE(otherWindow->shown());
    // The other window and the one copy; showing a second time registers nothing new.
    EXPECT_EQ(Windows::instance()->windows.size(), 2u);
}

TEST_F(SettingsWindowTest, ASettingsWindowOfTheGameUnderTheRootComesFirst)
{
    GameObject* object = UI::DefaultControls::CreateUIObject("GameSettings", rootObject->transform());
    // Starts hidden, so that only Show can account for it being shown.
    object->SetActive(false);
    auto* own = object->AddComponent<GameSettingsWindow>();
    // Called after the game's window is in place, so that the root registers it.
    MakeRoot();
    SetTemplate();

    SettingsWindow::Show();
    EXPECT_TRUE(own->shown());
    // A template is available but stays unused, since a registered window takes precedence over
    // it.
    EXPECT_EQ(made, 0);
}

TEST_F(SettingsWindowTest, WithoutATemplateOrAWindowThereIsNothingToShow)
{
    MakeRoot();
    // The fixture's reset leaves no template, and the only registered window is of another type.
    // Show reports this by throwing and leaves the list of windows as it was.
    EXPECT_THROW(SettingsWindow::Show(), std::logic_error);
    EXPECT_EQ(Windows::instance()->windows.size(), 1u);
    EXPECT_EQ(HalvornTools::UI::Window::Get<SettingsWindow>(), nullptr);
}

TEST_F(SettingsWindowTest, OpenSettingsButtonShowsTheWindow)
{
    MakeRoot();
    SetTemplate();
    UI::Button* button = UI::DefaultControls::CreateButton("Open", root(), "Settings");
    // Inactive while OpenSettings is added, so that its button field is already set when the
    // object becomes active.
    button->gameObject()->SetActive(false);
    button->gameObject()->AddComponent<HalvornTools::OpenSettings>()->button = Ref<UI::Button>(button);
    button->gameObject()->SetActive(true);

    // Goes through a real click at the button's centre and not a direct call, so the link from
    // button to window is tested too.
    Click(CentreOf(button));
    SettingsWindow* window = HalvornTools::UI::Window::Get<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
}

TEST_F(SettingsWindowTest, EachCopyTakesTheFontsAndPicturesThatAreSet)
{
    SettingsModuleSettings& settings = SettingsModuleSettings::instance();
    // Fonts made from the same path are still separate objects, and shared pointers compare by
    // address. The checks below can therefore tell the header font, the caption font and the
    // template's own font apart.
    settings.headerFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    settings.captionFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    settings.windowPic = UI::BuiltInSprites::RoundedRect();
    settings.onPic = UI::BuiltInSprites::Circle();
    settings.starsPic = UI::BuiltInSprites::Ring();
    // infoFont, crossPic and offPic stay none: those targets keep their own.
    const auto ownFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    // A sprite different from the three set above, so a picture that was left alone can be
    // recognised.
    const auto ownPic = UI::BuiltInSprites::White();

    // The font and sprite are captured by value, as the builder is stored and runs later, when
    // Show makes the copy.
    SetTemplate([ownFont, ownPic](GameObject& r) {
        auto* customization = r.AddComponent<HalvornTools::SettingsCustomization>();
        // Holds r by reference, which is fine because the helper is used only while the builder
        // runs.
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
        // The middle entry is deliberately unset. It has to be passed over without stopping the
        // work, which the check on captions[2] confirms.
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
    // No info font is set, so the label keeps the one from the template.
    EXPECT_EQ(c->info->font, ownFont);
    EXPECT_EQ(c->window->sprite, settings.windowPic);
    EXPECT_EQ(c->ons[0]->sprite, settings.onPic);
    // One picture serves the whole list, so the second entry is checked as well as the first.
    EXPECT_EQ(c->ons[1]->sprite, settings.onPic);
    // No off picture is set, so the template's sprite stays.
    EXPECT_EQ(c->offs[0]->sprite, ownPic);
    EXPECT_EQ(c->stars[0]->sprite, settings.starsPic);
}

namespace {

using HalvornTools::Audio::SoundManager;

// The toolkit's own settings window in a drawn 1280 x 720 window, with a sound player.
class BuiltInSettingsWindowTest : public Tests::UIFixture {
protected:
    // The root is active from the start here and has no windows under it, so Show has to build one
    // from the built-in template. OpenWindow is needed because the tests read pixels from drawn
    // frames.
    BuiltInSettingsWindowTest() : UIFixture(1280, 720)
    {
        SettingsModuleSettings::ResetInstance();
        OpenWindow();
        GameObject* rootObject = UI::DefaultControls::CreateUIObject("Windows", root());
        UI::DefaultControls::Stretch(UI::RectTransform::Of(rootObject));
        rootObject->AddComponent<Windows>();
        sounds = GameObject::Create("Sounds")->AddComponent<SoundManager>();
        SettingsModuleSettings::instance().window.windowTemplate = SettingsWindow::BuiltInTemplate();
    }
    ~BuiltInSettingsWindowTest() override { SettingsModuleSettings::ResetInstance(); }

    // Shows the settings window and draws one frame, so that positions and pixels can be read
    // straight away. Returns null if no window was made, which callers assert against.
    SettingsWindow* Shown()
    {
        SettingsWindow::Show();
        SettingsWindow* window = HalvornTools::UI::Window::Get<SettingsWindow>();
        if (window) DrawFrame();
        return window;
    }
    // Looks a button up by its path below the window, such as "Window/SoundToggle", and gives null
    // if the path leads nowhere. It serves for the close button too.
    static UI::Button* Row(SettingsWindow& window, const std::string& name)
    {
        Transform* found = window.transform()->Find("Window/" + name);
        return found ? found->gameObject()->GetComponent<UI::Button>() : nullptr;
    }
    // The on look of the row is showing (the off look hidden).
    static bool ShowsOn(const UI::Button& row)
    {
        const bool on = row.transform()->Find("On")->gameObject()->activeSelf();
        // Exactly one of the two looks may be active. If both or neither are, the test is marked
        // as failed but continues with the state of the on look.
        EXPECT_NE(on, row.transform()->Find("Off")->gameObject()->activeSelf()) << row.name();
        return on;
    }
    // A pixel in the left part of a row's pill, off its label.
    std::array<int, 4> PillPixel(const UI::Button& row, const char* pill)
    {
        // Corner 0 is the lower left and corner 2 the upper right. The sample lies 8 pixels in
        // from the left edge at half height: with corner heights of 300 and 340 it would be taken
        // at 320.
        const auto corners = UI::RectTransform::Of(row.transform()->Find(pill)->gameObject())->GetWorldCorners();
        // Here window is the drawn window inherited from the base fixture, not the settings
        // window.
        return Pixel(window->LastFrame(), static_cast<int>(corners[0].x + 8),
                     static_cast<int>((corners[0].y + corners[2].y) / 2));
    }
    // Draws after the click, because PillPixel reads the last frame and would otherwise see the
    // look from before the press.
    void Press(const UI::Button& button)
    {
        Click(CentreOf(&button));
        DrawFrame();
    }

    SoundManager* sounds = nullptr;
};

} // namespace

TEST_F(BuiltInSettingsWindowTest, ItHoldsARowPerSwitchWithItsCaptionAndShowsEachSwitch)
{
    // Set before the window is shown, so that the 60 FPS row has to come up as off.
    Screen::SetTargetFrameRate(30);
    SettingsWindow* settingsWindow = Shown();
    ASSERT_NE(settingsWindow, nullptr);
    ASSERT_TRUE(settingsWindow->shown());
    auto* c = settingsWindow->GetComponent<HalvornTools::SettingsCustomization>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->header->text, "Settings");
    // The order matters: entry i is compared with caption i, and the three lists of the
    // customization must have one entry per row.
    const std::vector<std::pair<std::string, std::string>> rows = {{"AudioToggle", "Sound and music"},
                                                                   {"SoundToggle", "Sound"},
                                                                   {"MusicToggle", "Music"},
                                                                   {"HighFPSToggle", "60 FPS"},
                                                                   {"VibrationToggle", "Vibration"}};
    // The sizes are asserted first, as the loop below indexes by row.
    ASSERT_EQ(c->captions.size(), rows.size());
    ASSERT_EQ(c->ons.size(), rows.size());
    ASSERT_EQ(c->offs.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UI::Button* row = Row(*settingsWindow, rows[i].first);
        ASSERT_NE(row, nullptr) << rows[i].first;
        EXPECT_EQ(c->captions[i]->text, rows[i].second);
        // The caption must sit directly in its own row, so a right text in the wrong row is
        // caught.
        EXPECT_EQ(c->captions[i]->transform()->parent(), row->transform());
        // Inside the card, one under the other.
        const auto corners = UI::RectTransform::Of(row->gameObject())->GetWorldCorners();
        // The limits are 310 either side of the middle of a 720 high window, so rows must lie
        // between 50 and 670.
        EXPECT_GT(corners[0].y, 720 / 2 - 310);
        EXPECT_LT(corners[2].y, 720 / 2 + 310);
    }
    EXPECT_FALSE(c->info->text.empty());

    // Sound and music are on while nothing is stored: green pills; 30 frames a second and no
    // controller to rumble: grey ones.
    for (const char* name : {"AudioToggle", "SoundToggle", "MusicToggle"}) {
        const auto p = PillPixel(*Row(*settingsWindow, name), "On");
        // Green means little red and much green; the wide limits leave room for shading.
        EXPECT_LT(p[0], 100) << name;
        EXPECT_GT(p[1], 150) << name;
    }
    for (const char* name : {"HighFPSToggle", "VibrationToggle"}) {
        EXPECT_FALSE(ShowsOn(*Row(*settingsWindow, name))) << name;
        const auto p = PillPixel(*Row(*settingsWindow, name), "Off");
        // Grey means a red value from 128 to 188 with green within 20 of it.
        EXPECT_NEAR(p[0], 158, 30) << name;
        EXPECT_NEAR(p[0], p[1], 20) << name;
    }
    KeepPicture(window->LastFrame(), "settings-window.png");
}

TEST_F(BuiltInSettingsWindowTest, APressClicksRefreshesTheRowsThatShareTheSwitchAndGoesToDisk)
{
    SettingsWindow* settingsWindow = Shown();
    ASSERT_NE(settingsWindow, nullptr);
    UI::Button* all = Row(*settingsWindow, "AudioToggle");
    UI::Button* sound = Row(*settingsWindow, "SoundToggle");
    UI::Button* music = Row(*settingsWindow, "MusicToggle");

    // Nothing is stored yet, so sound and music are both on and this press switches only the sound
    // off.
    Press(*sound);
    EXPECT_FALSE(SoundManager::on());
    // The press clicked before it switched the sound off.
    ASSERT_TRUE(sounds->source);
    EXPECT_EQ(sounds->source->oneShotCount(), 1);
    EXPECT_EQ(sounds->source->lastOneShot()->name(), "Click");
    EXPECT_FALSE(ShowsOn(*sound));
    // Music is still on, yet the row for both shows off as soon as one of them is.
    EXPECT_FALSE(ShowsOn(*all));
    EXPECT_TRUE(ShowsOn(*music));
    // Checked in the picture as well, since this row was not the one pressed and had to be
    // refreshed.
    EXPECT_NEAR(PillPixel(*all, "Off")[0], 158, 30);

    // From the mixed state, one press on the shared row turns both on; the next press turns both
    // off.
    Press(*all);
    EXPECT_TRUE(ShowsOn(*sound));
    EXPECT_TRUE(ShowsOn(*music));
    Press(*all);
    EXPECT_FALSE(ShowsOn(*music));
    // Silent now: the last press did not click.
    EXPECT_EQ(sounds->source->oneShotCount(), 2);

    // On disk, as a restart reads it.
    PlayerPrefs::Reload();
    EXPECT_FALSE(SoundManager::on());
    EXPECT_FALSE(HalvornTools::Audio::MusicManager::on());

    Press(*Row(*settingsWindow, "HighFPSToggle"));
    // The row acts on the engine's frame rate directly, not just on its own look.
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    Press(*Row(*settingsWindow, "CloseButton"));
    EXPECT_FALSE(settingsWindow->shown());
}
