/*
 * Checks that each kind of settings toggle shows the state of the switch behind it, writes a press
 * back to that switch and raises its change event with the resulting value. A shared fixture
 * builds the view on an inactive object, gives it a button, two looks and a handler that records
 * the event, and activates it last, because the view reads its switch on enable. The tests then
 * press the button and compare the stored value, the visible look and the recorded events. The
 * vibration tests add SDL's controller subsystem and, where needed, a virtual pad, since that
 * toggle also depends on a device that can rumble.
 */
#include "HalvornTools/Haptic/HapticSettings.h"
#include "HalvornTools/interface/Audio/MusicManager.h"
#include "HalvornTools/interface/Audio/SoundManager.h"
#include "HalvornTools/Prefs/PrefsUtils.h"
#include "HalvornTools/Settings/AudioSettingsView.h"
#include "HalvornTools/Settings/HapticSettingsView.h"
#include "HalvornTools/Settings/HighFPSSettingsView.h"
#include "HalvornTools/Settings/MusicSettingsView.h"
#include "HalvornTools/Settings/SoundSettingsView.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/sdl/ControllerRumble.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using HalvornTools::ToggleView;
using HalvornTools::Audio::MusicManager;
using HalvornTools::Audio::SoundManager;

class ToggleViewsTest : public Tests::UIFixture {
protected:
    struct Made {
        ToggleView* view = nullptr;
        UI::Button* button = nullptr;
        GameObject* on = nullptr;
        GameObject* off = nullptr;
        std::vector<bool> raised;
    };

    // A toggle view of class T with its on and off looks, hooked up before it is created (as
    // a template would), then created and enabled.
    template <typename T>
    Made& Make(bool withButton = true, bool withLooks = true)
    {
        auto made = std::make_unique<Made>();
        UI::Button* button = UI::DefaultControls::CreateButton("Toggle", root(), "", Vector2(100, 60));
        GameObject* object = button->gameObject();
        object->SetActive(false);
        auto* view = object->AddComponent<T>();
        if (withButton) view->button = Ref<UI::Button>(button);
        if (withLooks) {
            made->on = GameObject::Create("On", object->transform());
            made->off = GameObject::Create("Off", object->transform());
            view->onParent = Ref<GameObject>(made->on);
            view->offParent = Ref<GameObject>(made->off);
        }
        // Taken before the move below, which leaves made null; the Made itself keeps its address,
        // so the handler's pointer stays good.
        Made* raw = made.get();
        view->onValueChanged.Add([raw](bool value) { raw->raised.push_back(value); });
        object->SetActive(true);
        made->view = view;
        // Kept even when withButton is false, so that a test can press a button the view was never
        // given.
        made->button = button;
        made_.push_back(std::move(made));
        return *raw;
    }
    // Invokes the click event directly, without any pointer input, so it needs no hit testing or
    // layout.
    static void Press(Made& made) { made.button->onClick.Invoke(); }
    // The look shown: true for on, false for off; both active or both hidden is a fault.
    static bool Shown(const Made& made)
    {
        // Needs a Made built with looks, since both pointers are null otherwise. The expectation
        // does not stop the test, so the state of the on look is returned even after a failure.
        EXPECT_NE(made.on->activeSelf(), made.off->activeSelf());
        return made.on->activeSelf();
    }
    // The -1 tells a key that was never written from a stored 0.
    static int Stored(const std::string& key) { return PlayerPrefs::GetInt(key, -1); }

private:
    // Each Made has its own heap allocation because event handlers hold raw pointers and tests
    // hold references to it. When the vector grows, only the owning pointers move.
    std::vector<std::unique_ptr<Made>> made_;
};

} // namespace

TEST_F(ToggleViewsTest, CombinedAudioToggleFollowsSoundAndSetsBoth)
{
    struct Case {
        bool sound, music;
        bool shown;
        std::vector<bool> afterPresses; // both switches after each press
    };
    // Sound alone decides the look, and a press writes the flipped look to both switches. With
    // sound off and music on, the view starts off, so the first press stores 1 for both and the
    // second stores 0 for both.
    const Case cases[] = {
        {true, false, true, {false, true}},
        {false, true, false, {true, false}},
        {false, false, false, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " music " << c.music);
        SoundManager::SetOn(c.sound);
        MusicManager::SetOn(c.music);
        Made& made = Make<HalvornTools::Audio::AudioSettingsView>();
        EXPECT_EQ(Shown(made), c.shown);
        for (bool after : c.afterPresses) {
            Press(made);
            EXPECT_EQ(Stored("SoundOn"), after ? 1 : 0);
            EXPECT_EQ(Stored("MusicOn"), after ? 1 : 0);
            EXPECT_EQ(Shown(made), after);
        }
        // An exact match also shows that building and enabling the view raised nothing: there is
        // one event for each press.
        EXPECT_EQ(made.raised, c.afterPresses);
    }
}

TEST_F(ToggleViewsTest, SoundAndMusicTogglesEachStoreOnlyTheirOwnSwitch)
{
    struct Case {
        const char* name;
        std::function<Made&()> make;
        const char* key;
        const char* other;
    };
    const Case cases[] = {
        {"sound", [this]() -> Made& { return Make<HalvornTools::Audio::SoundSettingsView>(); }, "SoundOn", "MusicOn"},
        {"music", [this]() -> Made& { return Make<HalvornTools::Audio::MusicSettingsView>(); }, "MusicOn", "SoundOn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the SoundOn value stored by the first case would still be there in the
        // second and fail its check that the other key is absent.
        PlayerPrefs::DeleteAll();
        Made& made = c.make();
        EXPECT_TRUE(Shown(made)); // on while nothing is stored
        Press(made);
        EXPECT_EQ(Stored(c.key), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey(c.other));
        EXPECT_FALSE(Shown(made));
        Press(made);
        EXPECT_EQ(Stored(c.key), 1);
        EXPECT_TRUE(Shown(made));
        EXPECT_EQ(made.raised, (std::vector<bool>{false, true}));
    }
    // The last case cleared the preferences and wrote only MusicOn, so sound is on here by default
    // and music because its second press stored 1.
    EXPECT_TRUE(SoundManager::on());
    EXPECT_TRUE(MusicManager::on());
}

TEST_F(ToggleViewsTest, HighFrameRateToggleIsOnOnlyAtExactlySixty)
{
    // The neighbours 59 and 61 would expose a comparison by range instead of by equality.
    for (int rate : {-1, 0, 30, 59, 61, 120, 60}) {
        Screen::SetTargetFrameRate(rate);
        Made& made = Make<HalvornTools::Audio::HighFPSSettingsView>();
        EXPECT_EQ(Shown(made), rate == 60) << rate;
    }
    Screen::ResetForTests(); // the engine's default: no limit
    Made& made = Make<HalvornTools::Audio::HighFPSSettingsView>();
    EXPECT_FALSE(Shown(made));
    Press(made);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_TRUE(Shown(made));
    // Turning the toggle off sets 30; it does not bring back the unlimited rate that was in force
    // before the first press.
    Press(made);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    EXPECT_FALSE(Shown(made));
    EXPECT_EQ(made.raised, (std::vector<bool>{true, false}));
}

TEST_F(ToggleViewsTest, ShowsTheSwitchAsItWasAtTheLastEnableOrPress)
{
    SoundManager::SetOn(false);
    Made& plain = Make<HalvornTools::Audio::SoundSettingsView>(false); // no button
    EXPECT_FALSE(Shown(plain));
    SoundManager::SetOn(true); // changed elsewhere: shown from the next enable on
    EXPECT_FALSE(Shown(plain));
    plain.view->gameObject()->SetActive(false);
    plain.view->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(plain));
    Press(plain); // the button is not the view's: nothing happens
    EXPECT_TRUE(SoundManager::on());
    EXPECT_TRUE(plain.raised.empty());

    Made& bare = Make<HalvornTools::Audio::SoundSettingsView>(true, false); // no looks to switch
    // Sound was left on above, so this press turns it off. Storing and raising must work without
    // any look to switch.
    Press(bare);
    EXPECT_FALSE(SoundManager::on());
    EXPECT_EQ(bare.raised, std::vector<bool>{false});
}

TEST_F(ToggleViewsTest, APointerClickOnTheButtonFlipsTheSwitch)
{
    MusicManager::SetOn(true);
    Made& made = Make<HalvornTools::Audio::MusicSettingsView>();
    // Goes through the fixture's pointer input, so it also covers the way from a screen position
    // to the button's click event.
    Click(CentreOf(made.button));
    EXPECT_FALSE(MusicManager::on());
    EXPECT_FALSE(Shown(made));
    EXPECT_EQ(made.raised, std::vector<bool>{false});
}

namespace {

// A controller SDL sees as real, so that something can vibrate.
class VirtualPad {
public:
    VirtualPad()
    {
        // Zeroed first, so that the callbacks not set below are null.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        // Returning 0 reports success, so SDL treats the rumble request as carried out.
        desc.Rumble = [](void*, Uint16, Uint16) { return 0; };
        index = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualPad()
    {
        // Opened controllers are closed while their device still exists; only then is the device
        // detached. A negative index means that attaching failed and there is nothing to detach.
        Engine::ControllerRumble::CloseAll();
        if (index >= 0) SDL_JoystickDetachVirtual(index);
    }
    int index = -1;
};

// Runs the toggle tests with SDL's controller subsystem up. A pad is a local of the test body, so
// it is detached before TearDown shuts the subsystem down.
class HapticToggleTest : public ToggleViewsTest {
protected:
    void SetUp() override
    {
        setenv("SDL_JOYSTICK_VIRTUAL", "1", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // The settings object outlives a test, so it is dropped here and again in TearDown to keep
        // one test's state out of the next.
        HalvornTools::HapticSettings::ResetInstance();
    }
    void TearDown() override
    {
        Engine::ControllerRumble::CloseAll();
        HalvornTools::HapticSettings::ResetInstance();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        ToggleViewsTest::TearDown();
    }
};

} // namespace

TEST_F(HapticToggleTest, FlipsTheStoredVibrationSwitchWhereSomethingCanVibrate)
{
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    Made& made = Make<HalvornTools::HapticSettingsView>();
    EXPECT_TRUE(Shown(made)); // on by default
    Press(made);
    EXPECT_EQ(Stored("VibroOn"), 0);
    EXPECT_FALSE(Shown(made));
    Press(made);
    EXPECT_EQ(Stored("VibroOn"), 1);
    EXPECT_TRUE(Shown(made));
    EXPECT_EQ(made.raised, (std::vector<bool>{false, true}));
}

TEST_F(HapticToggleTest, WithNothingToVibrateItStaysOffButStoresThePress)
{
    HalvornTools::PrefsUtils::SetBool("VibroOn", false);
    Made& made = Make<HalvornTools::HapticSettingsView>();
    EXPECT_FALSE(Shown(made));
    Press(made);
    // The stored switch goes from 0 to 1, but the look and the event report whether vibration is
    // really on. With no device that stays false, so the event carries false although the press
    // stored true.
    EXPECT_EQ(Stored("VibroOn"), 1);
    EXPECT_FALSE(Shown(made));
    EXPECT_EQ(made.raised, std::vector<bool>{false});
}
