/*
 * Tests for small debug controls: pickers for resolution and VSync, number fields for sleep and
 * frame rate, and pausing by key or overlay. A view is typically created inactive, given its child
 * widgets and then activated, at which point it shows the engine's current value. The tests then
 * act through the widget or its handler and check the engine state, the log or both. Screen
 * settings and the sleep time are global, so the fixture puts them back.
 */
#include "HalvornTools/CoreFixture.h"

#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/debug/Tweaks/DebugSleeps.h"
#include "HalvornTools/debug/Tweaks/DebugStopTime.h"
#include "HalvornTools/debug/Tweaks/DebugSleepsView.h"
#include "HalvornTools/debug/Tweaks/PlayPauseView.h"
#include "HalvornTools/debug/Tweaks/ResolutionsDropdown.h"
#include "HalvornTools/debug/Tweaks/ResolutonView.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateView.h"
#include "HalvornTools/debug/Tweaks/VSyncView.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Screen.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace HalvornTools::DebugTools;
using Engine::LogType;

namespace {

class TweaksTest : public Tests::CoreFixture {
protected:
    TweaksTest() { Engine::Screen::ResetForTests(); }
    // Runs before the base fixture is torn down. A sleep time left set would slow down the frames
    // of later tests.
    ~TweaksTest() override
    {
        DebugSleeps::SetSleepMS(0);
        Engine::Screen::ResetForTests();
    }

    // An inactive object with the component, so its fields are set before it wakes.
    template <typename T>
    T* Sleeping(const std::string& name)
    {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Adds a widget below the parent. The tests call it while the parent is still inactive, so the
    // widget wakes together with the view that uses it.
    template <typename T>
    T* Child(Engine::Component* parent, const std::string& name)
    {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
    }
    std::vector<std::string> Options(const Engine::UI::Dropdown& dropdown)
    {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.options) texts.push_back(option.text);
        return texts;
    }
};

// Each side is cut to whole pixels and the next step starts from the cut value: 1920, 1280, 853,
// 568, then 568 * 2 / 3 = 378, where working from the exact size would give 379. The refresh rate
// passes through unchanged.
TEST_F(TweaksTest, ResolutionStepsAreTwoThirdsOfThePreviousFrom1080x1920)
{
    const auto steps = ResolutonView::Steps({1080, 1920, 60});
    const std::vector<Engine::Resolution> expected{{1080, 1920, 60}, {720, 1280, 60}, {480, 853, 60},
                                                   {320, 568, 60},   {213, 378, 60},  {142, 252, 60},
                                                   {94, 168, 60},    {62, 112, 60}};
    EXPECT_EQ(steps, expected);
}

// With 1080 x 1920 as the current size the picker offers the eight steps down from it, the current
// one first.
TEST_F(TweaksTest, ResolutionPickerOpensOnTheCurrentSizeAndLogsChanges)
{
    Engine::Screen::SetSizeWithoutWindow(1080, 1920);
    const auto current = Engine::Screen::currentResolution();
    auto* picker = Sleeping<ResolutonView>("resolution");
    auto* dropdown = Child<Engine::UI::Dropdown>(picker, "dropdown");
    picker->dropdown = dropdown;
    picker->gameObject()->SetActive(true);

    // The refresh rate is taken from the engine, since it can differ between machines.
    const std::string hz = " @ " + std::to_string(current.refreshRate) + "Hz";
    ASSERT_EQ(dropdown->options.size(), 8u);
    EXPECT_EQ(dropdown->options[0].text, "1080 x 1920" + hz);
    EXPECT_EQ(dropdown->options[2].text, "480 x 853" + hz);
    EXPECT_EQ(dropdown->value(), 0);
    // Filling the list and selecting the current entry is not a choice by the user, so nothing may
    // be logged yet.
    EXPECT_EQ(logs.Count(LogType::Log), 0);

    dropdown->SetValue(1);
    EXPECT_EQ(logs.CountContaining(LogType::Log, "change resolution from 1080 x 1920" + hz + " to 720 x 1280" + hz), 1);
}

// An option's index is the VSync count itself. Starting from 2 shows that the picker reads the
// current value and does not simply open on its first entry.
TEST_F(TweaksTest, VSyncPickerOpensOnTheCurrentCountAndSetsTheChosenOne)
{
    Engine::Screen::SetVSyncCount(2);
    auto* picker = Sleeping<VSyncView>("vsync");
    auto* dropdown = Child<Engine::UI::Dropdown>(picker, "dropdown");
    picker->view = dropdown;
    picker->gameObject()->SetActive(true);
    EXPECT_EQ(Options(*dropdown),
              (std::vector<std::string>{"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"}));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(logs.Count(LogType::Log), 0);

    dropdown->SetValue(0);
    EXPECT_EQ(logs.CountContaining(LogType::Log, "change vSyncCount from 2 to 0"), 1);
    EXPECT_EQ(Engine::Screen::vSyncCount(), 0);
}

TEST_F(TweaksTest, SupportedResolutionsKeepTheTemplatesSelection)
{
    EXPECT_EQ(ResolutionsDropdown::GetResolutionString({800, 600, 75}), "800x600 75Hz");
    auto* picker = Sleeping<ResolutionsDropdown>("modes");
    auto* dropdown = Child<Engine::UI::Dropdown>(picker, "dropdown");
    picker->dropdown = dropdown;
    picker->gameObject()->SetActive(true);
    // The supported modes depend on the display, so the number of options is compared with the
    // engine's list and not with a constant.
    EXPECT_EQ(dropdown->options.size(), Engine::Screen::resolutions().size());
    EXPECT_EQ(logs.Count(LogType::Log), 0);
}

// The sleeping object is made on first need: 0 and -5 are stored without one, 1 creates it and 2
// reuses it.
TEST_F(TweaksTest, SleepCreatesItsObjectOnceForPositiveValuesOnly)
{
    // Passing true counts inactive objects too, so a hidden duplicate would be noticed.
    auto count = [] { return Engine::Object::FindObjectsOfType<DebugSleeps>(true).size(); };
    DebugSleeps::SetSleepMS(0);
    DebugSleeps::SetSleepMS(-5);
    // Negative values are kept as given, not raised to zero.
    EXPECT_EQ(DebugSleeps::sleepMS(), -5);
    EXPECT_EQ(count(), 0u);
    DebugSleeps::SetSleepMS(1);
    DebugSleeps::SetSleepMS(2);
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(DebugSleeps::instance()->gameObject()->name(), "DebugSleeps");
    DebugSleeps::SetSleepMS(0); // keeps the object, stops sleeping
    EXPECT_EQ(count(), 1u);
}

// Both views share the same pattern: the label shows the current value, and the set handler parses
// the field, applies the number, logs old and new value and refreshes the label.
TEST_F(TweaksTest, NumberViewsSetOnlyWholeNumbersAndLogTheChange)
{
    auto* sleeps = Sleeping<DebugSleepsView>("sleeps");
    sleeps->curr = Child<Engine::UI::Text>(sleeps, "curr");
    sleeps->input = Child<Engine::UI::InputField>(sleeps, "input");
    sleeps->gameObject()->SetActive(true);
    EXPECT_EQ(sleeps->curr->text, "sleep = 0");
    // Text that is not a number leaves the value alone and logs nothing.
    sleeps->input->SetText("slow");
    sleeps->OnSetPressed();
    EXPECT_EQ(logs.Count(LogType::Log), 0);
    // Spaces around the number are accepted, and so is a minus sign.
    sleeps->input->SetText(" -3 ");
    sleeps->OnSetPressed();
    EXPECT_EQ(logs.CountContaining(LogType::Log, "change sleep from 0 to -3"), 1);
    EXPECT_EQ(sleeps->curr->text, "sleep = -3");

    auto* rate = Sleeping<TargetFrameRateView>("rate");
    rate->curr = Child<Engine::UI::Text>(rate, "curr");
    rate->input = Child<Engine::UI::InputField>(rate, "input");
    rate->gameObject()->SetActive(true);
    EXPECT_EQ(rate->curr->text, "TgtFrameRate = -1");
    rate->input->SetText("30");
    rate->OnSetPressed();
    EXPECT_EQ(logs.CountContaining(LogType::Log, "change targetFrameRate from -1 to 30"), 1);
    EXPECT_EQ(Engine::Screen::targetFrameRate(), 30);
    EXPECT_EQ(rate->curr->text, "TgtFrameRate = 30");
}

TEST_F(TweaksTest, PlayPauseOverlayFollowsThePreferenceOutsideRelease)
{
    EXPECT_TRUE(PlayPauseView::ShownInDebug()); // never stored
    PlayPauseView::SetShownInDebug(false);      // no overlay yet: only stored
    // The fallback 7 would come back if the key were missing, so reading 0 proves that the
    // preference was really written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ShownInDebug", 7), 0);

    auto* view = Sleeping<PlayPauseView>("overlay");
    auto* root = Engine::GameObject::Create("root", view->transform());
    view->parent = root;
    view->gameObject()->SetActive(true);
    // The overlay applies the stored preference when it wakes.
    EXPECT_FALSE(root->activeSelf());
    PlayPauseView::SetShownInDebug(true);
    EXPECT_TRUE(root->activeSelf());

    // In a release build the preference no longer decides: switching it on is still stored, but
    // the overlay's root goes off.
    UseBuildMode(HalvornTools::BuildModeType::Release);
    EXPECT_FALSE(PlayPauseView::shouldBeShown());
    PlayPauseView::SetShownInDebug(true);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(PlayPauseView::ShownInDebug());
}

TEST_F(TweaksTest, PauseKeyTogglesThePauseWhenReleased)
{
    Engine::GameObject::Create("pause key")->AddComponent<DebugStopTime>();
    auto& input = Engine::Input::Current();
    // Sends a press and a release of one key within a single frame. BeginFrame comes first to drop
    // the key changes of the frame before, and Step then lets the component read the new ones.
    auto release = [&](SDL_Keycode key) {
        input.BeginFrame();
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            // A hand-made event has no scancode, so it is derived from the key code.
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            input.Feed(e);
        }
        Step();
    };
    release(SDLK_SPACE);
    EXPECT_TRUE(HalvornTools::GameTime::paused());
    // A new frame without events: the earlier release must not toggle the pause a second time.
    input.BeginFrame();
    Step(); // held keys of earlier frames do not count again
    EXPECT_TRUE(HalvornTools::GameTime::paused());
    release(SDLK_a);
    EXPECT_TRUE(HalvornTools::GameTime::paused());
    release(SDLK_SPACE);
    EXPECT_FALSE(HalvornTools::GameTime::paused());
    // Clears the keys fed here so they do not stay behind in the shared input.
    input.Reset();
}

// While the game runs the overlay offers the pause button, and while it is paused the play button.
// A click changes the pause at once; the buttons are compared after the next frame.
TEST_F(TweaksTest, OverlayShowsTheButtonThatFitsThePause)
{
    auto* view = Sleeping<PlayPauseView>("overlay");
    auto* root = Engine::GameObject::Create("root", view->transform());
    view->parent = root;
    view->playParent = Engine::GameObject::Create("play", root->transform());
    view->pauseParent = Engine::GameObject::Create("pause", root->transform());
    view->playButton = Child<Engine::UI::Button>(view->playParent.Get()->transform(), "button");
    view->pauseButton = Child<Engine::UI::Button>(view->pauseParent.Get()->transform(), "button");
    view->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(view->playParent->activeSelf());
    EXPECT_TRUE(view->pauseParent->activeSelf());
    view->pauseButton->onClick.Invoke();
    EXPECT_TRUE(HalvornTools::GameTime::paused());
    Step();
    EXPECT_TRUE(view->playParent->activeSelf());
    EXPECT_FALSE(view->pauseParent->activeSelf());
    view->playButton->onClick.Invoke();
    EXPECT_FALSE(HalvornTools::GameTime::paused());
}

} // namespace
