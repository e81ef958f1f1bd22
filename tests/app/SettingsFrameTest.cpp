#include "app/GameWindowFixture.h"

#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/interface/Audio/MusicManager.h"
#include "HalvornTools/interface/Audio/SoundManager.h"
#include "HalvornTools/interface/Windows.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

using namespace Roadix;
using HalvornTools::SettingsWindow;
using HalvornTools::Audio::MusicManager;
using HalvornTools::Audio::SoundManager;

// The whole game: its settings window opened from the main menu, its music and its clicks.
class SettingsFrameTest : public Tests::GameWindowFixture {
protected:
    SettingsFrameTest()
    {
        Engine::Input::Current().SetScreenSize(kWidth, kHeight);
        Engine::Input::Current().SetTouchSupported(false);
    }
    ~SettingsFrameTest() override
    {
        Engine::Input::Current().Reset();
        Engine::Input::Current().SetTouchSupported(std::nullopt);
    }

    // Press and release of the mouse over the component's centre, then a frame.
    void Click(const Engine::Component& target)
    {
        ASSERT_TRUE(target.gameObject()->activeInHierarchy()) << target.name();
        const auto corners = Engine::UI::RectTransform::Of(target.gameObject())->GetWorldCorners();
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = kHeight - static_cast<int>((corners[0].y + corners[2].y) / 2);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.x = x;
            motion.motion.y = y;
            SDL_Event button{};
            button.type = type;
            button.button.x = x;
            button.button.y = y;
            button.button.button = SDL_BUTTON_LEFT;
            Engine::Input::Current().BeginFrame();
            Engine::Input::Current().Feed(motion);
            Engine::Input::Current().Feed(button);
            window->BeginFrame(Engine::Color::black);
            Step();
            window->Present();
        }
        Frames(1);
    }
    // The button at path under parent; a missing one fails the test.
    static Engine::UI::Button& Under(Engine::Component& parent, const std::string& path)
    {
        Engine::Transform* found = parent.transform()->Find(path);
        Engine::UI::Button* button = found ? found->gameObject()->GetComponent<Engine::UI::Button>() : nullptr;
        if (!button) throw std::runtime_error("no button at " + path);
        return *button;
    }

    // The switch as the preference file on disk holds it (the store forgets what it has in
    // memory and reads the file again).
    template <typename TManager>
    static bool Stored()
    {
        Engine::PlayerPrefs::Reload();
        return TManager::on();
    }

    // The colour in the middle of a pill's left third (off its label).
    std::array<int, 3> PillColour(const Engine::Component& row, const char* pill) const
    {
        const Engine::Transform* found = row.transform()->Find(pill);
        const auto corners = Engine::UI::RectTransform::Of(found->gameObject())->GetWorldCorners();
        const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.12f);
        const int y = static_cast<int>((corners[0].y + corners[2].y) / 2);
        const Engine::Image frame = window->LastFrame();
        const std::uint8_t* p = frame.At(x, frame.height - 1 - y);
        return {p[0], p[1], p[2]};
    }

    static int OneShots() { return SoundManager::instance()->source ? SoundManager::instance()->source->oneShotCount() : 0; }
};

TEST_F(SettingsFrameTest, TheMainMenuOpensTheSettingsWhoseTogglesSwitchTheMusicTheSoundAndTheFrameRate)
{
    Frames(30);
    // The playlist plays from the start.
    MusicManager* music = MusicManager::instance().Get();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->source->isPlaying());
    const std::string track = music->source->clip()->name();
    EXPECT_TRUE(track == "Music1" || track == "Music2") << track;

    auto* ui = Engine::GameObject::Find("Screens")->GetComponent<UIManager>();
    ASSERT_TRUE(ui->mainMenu->visible);
    Engine::UI::Button& open = Under(*ui->mainMenu, "ButtonsPanel/SettingsButton");
    const int menuClicks = OneShots();
    Click(open);
    // The menu's button clicked.
    EXPECT_EQ(OneShots(), menuClicks + 1);
    EXPECT_EQ(SoundManager::instance()->source->lastOneShot()->name(), "Click");

    auto* settings = HalvornTools::UI::Window::Get<SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->shown());
    Shot("settings-window.png");
    Engine::UI::Button& all = Under(*settings, "Window/AudioToggle");
    Engine::UI::Button& sound = Under(*settings, "Window/SoundToggle");
    Engine::UI::Button& musicRow = Under(*settings, "Window/MusicToggle");
    Engine::UI::Button& fps = Under(*settings, "Window/HighFPSToggle");
    // Every switch starts on (nothing stored, 60 frames a second) and shows its green pill;
    // vibration is off without a controller that rumbles.
    for (Engine::UI::Button* row : {&all, &sound, &musicRow, &fps}) {
        const auto p = PillColour(*row, "On");
        EXPECT_LT(p[0], 100) << row->name();
        EXPECT_GT(p[1], 150) << row->name();
    }
    const auto vibration = PillColour(Under(*settings, "Window/VibrationToggle"), "Off");
    EXPECT_NEAR(vibration[0], vibration[1], 20);

    // Music off: the track stops, the choice is on disk, the pill turns grey.
    Click(musicRow);
    EXPECT_FALSE(Stored<MusicManager>());
    EXPECT_FALSE(music->source->isPlaying());
    EXPECT_FALSE(musicRow.transform()->Find("On")->gameObject()->activeSelf());
    EXPECT_NEAR(PillColour(musicRow, "Off")[0], PillColour(musicRow, "Off")[1], 20);
    Frames(5);
    EXPECT_FALSE(music->source->isPlaying());

    // The frame-rate toggle drops to 30 and back.
    Click(fps);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
    Click(fps);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);

    // Sound off: the press that turns it off still clicks, later presses do not.
    const int before = OneShots();
    Click(sound);
    EXPECT_EQ(OneShots(), before + 1);
    EXPECT_FALSE(Stored<SoundManager>());
    // The combined row shows the sound switch, refreshed by the press on its neighbour.
    EXPECT_TRUE(all.transform()->Find("Off")->gameObject()->activeSelf());

    // Both back on through the combined row: the next track starts.
    Click(all);
    EXPECT_TRUE(Stored<SoundManager>());
    EXPECT_TRUE(Stored<MusicManager>());
    EXPECT_TRUE(music->source->isPlaying());
    EXPECT_NE(music->source->clip()->name(), track);
    EXPECT_TRUE(sound.transform()->Find("On")->gameObject()->activeSelf());
    EXPECT_TRUE(musicRow.transform()->Find("On")->gameObject()->activeSelf());

    Click(Under(*settings, "Window/CloseButton"));
    EXPECT_FALSE(settings->shown());
    EXPECT_TRUE(ui->mainMenu->visible);
}

TEST_F(SettingsFrameTest, WithSoundOffTheButtonsStaySilent)
{
    SoundManager::SetOn(false);
    Frames(30);
    auto* ui = Engine::GameObject::Find("Screens")->GetComponent<UIManager>();
    Click(Under(*ui->mainMenu, "ButtonsPanel/SettingsButton"));
    ASSERT_TRUE(HalvornTools::UI::Window::Get<SettingsWindow>()->shown());
    EXPECT_EQ(OneShots(), 0);
}

} // namespace
