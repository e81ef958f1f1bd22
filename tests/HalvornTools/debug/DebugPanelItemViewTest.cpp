/*
 * Checks the parts that pages of the debug panel are made of, without creating the panel itself.
 * Items are asked for their place and priority, controls are bound to getters and setters, and the
 * landscape view is attached to bare UI objects whose rotation and rectangle are then read. The
 * fixture supplies the screen size and the log, and the tests change the size or the settings
 * before the step that reads them.
 */
#include "HalvornTools/debug/ConfigDebugView.h"
#include "HalvornTools/debug/DebugPanelFixture.h"
#include "HalvornTools/debug/LanscapeDebugPanelView.h"
#include "HalvornTools/debug/ToggleBind.h"
#include "HalvornTools/interface/DebugPages/WindowsDebugView.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::DebugTools::ConfigDebugView;
using HalvornTools::DebugTools::LanscapeDebugPanelView;
using HalvornTools::DebugTools::ToggleBind;
using Tests::TestItem;
namespace EUI = Engine::UI;

class DebugPanelItemViewTest : public Tests::DebugPanelFixture {};

TEST_F(DebugPanelItemViewTest, PlacementAndOrderComeFromTheBases)
{
    auto* plain = Engine::GameObject::Create("plain")->AddComponent<TestItem>();
    // An item takes the whole tab when its module is absent or empty; a named module such as "NET"
    // makes it one section among others.
    struct Case {
        std::optional<std::string> module;
        bool whole;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{"NET", false}}) {
        plain->moduleName = c.module;
        EXPECT_EQ(plain->wholeTab(), c.whole) << c.module.value_or("<none>");
    }

    auto* windows = Engine::GameObject::Create("windows")->AddComponent<HalvornTools::UI::WindowsDebugView>();
    EXPECT_EQ(windows->whereToShow().tab, "common");
    EXPECT_EQ(windows->whereToShow().module, "WINDOWS");
    EXPECT_FALSE(windows->wholeTab());
    EXPECT_EQ(windows->sortPriority(), -0.5f);

    Engine::GameObject* configObject = Engine::GameObject::Create("config");
    configObject->SetActive(false); // a page without its layout stays asleep
    auto* config = configObject->AddComponent<ConfigDebugView>();
    EXPECT_TRUE(config->wholeTab());
    EXPECT_EQ(config->sortPriority(), -1);
    EXPECT_FALSE(config->showInDebugPanel());
    // The same page object answers false before and true after this define is written, so its
    // answer must not be cached. The settings instance is reset after the write, so that the next
    // read sees the new resource.
    WriteResource("DefinesSettings", R"({"$type": "HalvornTools.DefinesSettings", "defines": ["DEBUG_CONFIG"]})");
    HalvornTools::DefinesSettings::ResetInstance();
    EXPECT_TRUE(config->showInDebugPanel());
}

TEST_F(DebugPanelItemViewTest, BoundControlsFollowTheirGettersWhenEnabledAndSetOnChange)
{
    Engine::GameObject* object = EUI::DefaultControls::CreateUIObject("item", nullptr);
    auto* item = object->AddComponent<TestItem>();
    EUI::Toggle* toggle = EUI::DefaultControls::CreateToggle("toggle", object->transform(), "");
    EUI::InputField* input = EUI::DefaultControls::CreateInputField("input", object->transform(), "");

    bool flag = false;
    // Counts setter calls, which tells a refresh from the getter apart from a change by the user.
    int sets = 0;
    int number = 42;
    item->AddToggle(
        toggle, [&] { return flag; }, [&](bool value) { flag = value, ++sets; });
    item->AddNumberInput(
        input, [&] { return number; }, [&](int value) { number = value; });
    EXPECT_EQ(sets, 0) << "binding calls no setter";

    // Switching the object off and on runs the enable step, which pulls the getters: the box shows
    // 42 and the toggle is off, like flag. That refresh must not call the setter, or opening a
    // page would write values back.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(input->text(), "42");
    EXPECT_EQ(sets, 0);

    toggle->SetIsOn(true);
    EXPECT_TRUE(flag);
    // Setting the text already runs the setter, with spaces around the number ignored.
    input->SetText(" -7 ");
    EXPECT_EQ(number, -7);
    // Trailing letters make the whole text invalid instead of being cut to 7. The number stays -7,
    // one exception is logged, and the typed text is left for the user to correct.
    input->SetText("7a");
    EXPECT_EQ(number, -7);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 1);
    EXPECT_EQ(input->text(), "7a");
}

TEST_F(DebugPanelItemViewTest, ToggleBindReportsTheCurrentStateAtOnce)
{
    EUI::Toggle* toggle = EUI::DefaultControls::CreateToggle("toggle", nullptr, "");
    std::vector<bool> seen;
    // The callback runs once during construction with the toggle's initial state, true, and again
    // on the change. That is why two values are expected after a single SetIsOn.
    ToggleBind bind(toggle, [&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(bind.isOn());
}

TEST_F(DebugPanelItemViewTest, LandscapeViewTurnsOnceAndMasksGoOff)
{
    Engine::GameObject* panel = EUI::DefaultControls::CreateUIObject("panel", nullptr);
    Engine::GameObject* hidden = EUI::DefaultControls::CreateUIObject("hidden", panel->transform());
    // The mask sits on an inactive child, so Init has to search inactive objects as well to switch
    // it off.
    hidden->SetActive(false);
    auto* mask = hidden->AddComponent<EUI::RectMask>();
    LanscapeDebugPanelView::Init(panel->transform());
    EXPECT_FALSE(mask->enabled());

    // The size is set before the component is added, because the view has to be turned already
    // when AddComponent returns.
    Engine::Screen::SetSizeWithoutWindow(800, 800); // square counts as landscape
    auto* view = panel->AddComponent<LanscapeDebugPanelView>();
    EXPECT_TRUE(view->rotated);
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 90, 0.01f);
}

TEST_F(DebugPanelItemViewTest, LandscapeViewStandsUprightAcrossItsCanvas)
{
    EUI::Canvas* canvas = EUI::DefaultControls::CreateCanvas("Canvas", Engine::Vector2(kWidth, kHeight));
    const Engine::Vector2 size = canvas->rectTransform()->size(); // W x H, landscape
    ASSERT_GT(size.x, size.y);
    Engine::GameObject* panel = EUI::DefaultControls::CreateUIObject("panel", canvas->transform());
    auto* view = panel->AddComponent<LanscapeDebugPanelView>();
    ASSERT_TRUE(view->rotated);

    // No notch on the desktop: H wide and W tall, centred.
    EUI::RectTransform* rect = EUI::RectTransform::Of(panel);
    EXPECT_EQ(rect->pivot(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(0.5f, 0.5f));
    // With pivot and anchors in the centre, the offsets are half the size in each direction. A
    // canvas of 1000 x 800 gives offsetMax (400, 500) and offsetMin (-400, -500): a rectangle 800
    // wide and 1000 tall, which covers the canvas after a quarter turn.
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(size.y / 2, size.x / 2));
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(-size.y / 2, -size.x / 2));
}

} // namespace
