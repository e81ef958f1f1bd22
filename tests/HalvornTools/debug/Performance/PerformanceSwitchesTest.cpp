/*
 * Checks the debug views that switch cameras, canvases, the game root's running type and scripts
 * off and on. A view is given its widgets and driven through them or through its own methods, and
 * the tests look at both the switched objects and the state of the widgets. The camera, canvas and
 * controller views wire themselves on waking, so they are built on an inactive object and
 * activated last. Inactive and disabled objects are listed too, otherwise something switched off
 * could not be switched on again.
 */
#include "HalvornTools/CoreFixture.h"

#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/debug/Performance/DebugCamerasPerformance.h"
#include "HalvornTools/debug/Performance/DebugCanvasPerformance.h"
#include "HalvornTools/debug/Performance/DebugControllersPerformance.h"
#include "HalvornTools/debug/Performance/DebugScriptsPerformance.h"
#include "HalvornTools/debug/Performance/ShowFPS.h"
#include "HalvornTools/Time/TestClock.h"
#include "platform/engine/ui/EventSystem.h"

#include <gtest/gtest.h>

using namespace HalvornTools::DebugTools;
using Engine::GameObject;

namespace {

// Plays the part of a game script; its enabled flag is all that the tests look at.
class GameScript : public Engine::Behaviour {};

class PerformanceSwitchesTest : public Tests::CoreFixture {
protected:
    // Returns the component asleep: the caller sets its widget fields and then activates the
    // object, since waking uses them.
    template <typename T>
    T* Sleeping(const std::string& name)
    {
        auto* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    template <typename T>
    T* Child(Engine::Component* parent, const std::string& name)
    {
        return GameObject::Create(name, parent->transform())->AddComponent<T>();
    }
    std::vector<std::string> Options(const Engine::UI::Dropdown& dropdown)
    {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.options) texts.push_back(option.text);
        return texts;
    }
    DebugCamerasPerformance* CameraSwitch()
    {
        auto* view = Sleeping<DebugCamerasPerformance>("cameras switch");
        view->status = Child<Engine::UI::Text>(view, "status");
        view->selector = Child<Engine::UI::Dropdown>(view, "selector");
        view->selectedOn = Child<Engine::UI::Toggle>(view, "on");
        view->gameObject()->SetActive(true);
        return view;
    }
};

TEST_F(PerformanceSwitchesTest, CameraSwitchListsPicksAndSwitchesCameras)
{
    auto* a = GameObject::Create("CamA")->AddComponent<Engine::Camera>();
    auto* b = GameObject::Create("CamB")->AddComponent<Engine::Camera>();
    b->SetEnabled(false);
    auto* view = CameraSwitch();
    EXPECT_EQ(view->status->text, "2 cameras, 1 enabled");
    EXPECT_EQ(Options(*view->selector), (std::vector<std::string>{"CamA on", "CamB off"}));

    view->selector->SetValue(1); // shows its state, switches nothing
    // Picking CamB writes its off state into the toggle. That write must not count as a user's
    // switch, or browsing the list would change cameras.
    EXPECT_FALSE(view->selectedOn->isOn());
    EXPECT_FALSE(b->enabled());

    view->selectedOn->SetIsOn(true);
    EXPECT_TRUE(b->enabled());
    EXPECT_EQ(view->status->text, "2 cameras, 2 enabled");
    view->selectedOn->SetIsOn(false);
    EXPECT_FALSE(b->enabled());
    // Switching off clears the camera's flag and deactivates its object as well. The camera stays
    // listed all the same, and rebuilding the options keeps entry 1 selected.
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(Options(*view->selector), (std::vector<std::string>{"CamA on", "CamB off"}));
    EXPECT_EQ(view->selector->value(), 1);
    EXPECT_TRUE(a->enabled());
}

TEST_F(PerformanceSwitchesTest, CameraSwitchWithoutCamerasDoesNothingUntilRefreshed)
{
    auto* view = CameraSwitch();
    EXPECT_TRUE(view->selector->options.empty());
    EXPECT_EQ(view->selector->value(), 0);
    EXPECT_EQ(view->status->text, "0 cameras, 0 enabled");
    view->selectedOn->SetIsOn(!view->selectedOn->isOn());
    // The flag must not stay set after an attempt that found no camera, as the switching further
    // down has to work again.
    EXPECT_FALSE(view->programChange);

    auto* camera = GameObject::Create("Late")->AddComponent<Engine::Camera>();
    view->UpdateView();
    // Off, on, off makes the last call a real change whatever state the toggle had after the
    // refresh.
    view->selectedOn->SetIsOn(false);
    view->selectedOn->SetIsOn(true);
    view->selectedOn->SetIsOn(false);
    EXPECT_FALSE(camera->enabled());
}

TEST_F(PerformanceSwitchesTest, CanvasSwitchListsOnlyRootCanvasesThatAreNotTemplates)
{
    auto* hud = GameObject::Create("HUD")->AddComponent<Engine::UI::Canvas>();
    // This canvas and the next must be passed over: one lies below another canvas, the other is
    // set apart only by Template in its name.
    Child<Engine::UI::Canvas>(hud, "Inner");
    GameObject::Create("WindowTemplate")->AddComponent<Engine::UI::Canvas>();
    auto* off = GameObject::Create("Popup")->AddComponent<Engine::UI::Canvas>();
    // Inactive from the start: it has to be listed as off, and switching it on must activate the
    // object.
    off->gameObject()->SetActive(false);

    auto* view = Sleeping<DebugCanvasPerformance>("canvas switch");
    view->status = Child<Engine::UI::Text>(view, "status");
    view->selector = Child<Engine::UI::Dropdown>(view, "selector");
    view->selectedOn = Child<Engine::UI::Toggle>(view, "on");
    view->gameObject()->SetActive(true);
    EXPECT_EQ(Options(*view->selector), (std::vector<std::string>{"HUD on", "Popup off"}));
    EXPECT_EQ(view->status->text, "2 canvases, 1 enabled");
    view->selector->SetValue(1);
    view->selectedOn->SetIsOn(true);
    EXPECT_TRUE(off->isActiveAndEnabled());
}

TEST_F(PerformanceSwitchesTest, ControllersSwitchSetsTheRootsRunningType)
{
    auto* view = Sleeping<DebugControllersPerformance>("controllers");
    auto* enable = Child<Engine::UI::Button>(view, "enable");
    auto* disable = Child<Engine::UI::Button>(view, "disable");
    view->enableButton = enable;
    view->disableButton = disable;
    view->gameObject()->SetActive(true);
    // Only the button for the possible next step is shown: disable at first, enable after a switch
    // to Manual.
    EXPECT_FALSE(enable->gameObject()->activeSelf());
    EXPECT_TRUE(disable->gameObject()->activeSelf());

    disable->onClick.Invoke(); // no root yet: nothing changes
    EXPECT_TRUE(disable->gameObject()->activeSelf());

    // The root is created after the view woke and the same button now works, so the handler looks
    // the root up at the click.
    Tests::TestClock root;
    disable->onClick.Invoke();
    EXPECT_EQ(root.running, HalvornTools::ECSGame::GameRunningType::Manual);
    EXPECT_TRUE(enable->gameObject()->activeSelf());
    EXPECT_FALSE(disable->gameObject()->activeSelf());
    enable->onClick.Invoke();
    EXPECT_EQ(root.running, HalvornTools::ECSGame::GameRunningType::Auto);
    EXPECT_TRUE(disable->gameObject()->activeSelf());
}

TEST_F(PerformanceSwitchesTest, SwitchHandlersEndWithTheViewAndAClonesAreItsOwn)
{
    // Buttons outside the view's object: they outlive it.
    auto* enable = GameObject::Create("enable")->AddComponent<Engine::UI::Button>();
    auto* disable = GameObject::Create("disable")->AddComponent<Engine::UI::Button>();
    auto* view = Sleeping<DebugControllersPerformance>("controllers");
    view->enableButton = enable;
    view->disableButton = disable;
    view->gameObject()->SetActive(true);
    EXPECT_EQ(enable->onClick.Count(), 1u);

    // Both views now listen to the same two buttons, so a view that is destroyed must remove its
    // own handlers and leave the other's.
    auto* clone = Engine::Object::Instantiate(view);
    EXPECT_EQ(enable->onClick.Count(), 2u); // the clone wired itself when it woke
    Engine::Object::Destroy(view->gameObject());
    Step();
    EXPECT_EQ(enable->onClick.Count(), 1u);
    EXPECT_EQ(disable->onClick.Count(), 1u);

    Tests::TestClock root;
    // Only the clone is left to answer this click, which shows that the remaining handler works
    // without the destroyed view.
    disable->onClick.Invoke();
    EXPECT_EQ(root.running, HalvornTools::ECSGame::GameRunningType::Manual);
    EXPECT_TRUE(clone->enableButton->gameObject()->activeSelf());
    Engine::Object::Destroy(clone->gameObject());
    Step();
    EXPECT_EQ(enable->onClick.Count(), 0u);
}

TEST_F(PerformanceSwitchesTest, ScriptsSwitchLeavesThePanelAndToolsAndRestoresOnlyWhatItSwitchedOff)
{
    auto* panelObject = GameObject::Create("panel");
    panelObject->SetActive(false); // its own set-up stays out of this test
    panelObject->AddComponent<DebugPanel>();
    // enabled() is the component's own flag, so it reads true below although the panel object is
    // inactive.
    auto* panelScript = Child<GameScript>(panelObject->transform(), "panel part");
    auto* view = Child<DebugScriptsPerformance>(panelObject->transform(), "switch");
    auto* enable = Child<Engine::UI::Button>(view, "enable");
    auto* disable = Child<Engine::UI::Button>(view, "disable");
    view->enableButton = enable;
    view->disableButton = disable;

    auto* game = GameObject::Create("game")->AddComponent<GameScript>();
    auto* hidden = GameObject::Create("hidden");
    // A script on an inactive object still has its flag set. It must be found and switched off
    // too, or it would run as soon as its object is activated.
    hidden->SetActive(false);
    auto* hiddenScript = hidden->AddComponent<GameScript>();
    auto* alreadyOff = GameObject::Create("off")->AddComponent<GameScript>();
    // Off before the view acts, so restoring must leave it off: the view didn't switch it off.
    alreadyOff->SetEnabled(false);
    // The event system, the frame-rate tool and the camera are to stay enabled; without the first,
    // buttons would get no input to switch things back.
    auto* events = GameObject::Create("events")->AddComponent<Engine::UI::EventSystem>();
    auto* tool = GameObject::Create("fps")->AddComponent<ShowFPS>();
    auto* camera = GameObject::Create("camera")->AddComponent<Engine::Camera>();

    view->DisableAllScripts();
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(hiddenScript->enabled());
    EXPECT_TRUE(panelScript->enabled());
    EXPECT_TRUE(events->enabled());
    EXPECT_TRUE(tool->enabled());
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(view->scriptsEnabled());
    EXPECT_TRUE(enable->gameObject()->activeSelf());
    EXPECT_FALSE(disable->gameObject()->activeSelf());

    view->EnableAllScripts();
    EXPECT_TRUE(game->enabled());
    EXPECT_TRUE(hiddenScript->enabled());
    EXPECT_FALSE(alreadyOff->enabled());
    EXPECT_TRUE(view->scriptsEnabled());
    EXPECT_FALSE(enable->gameObject()->activeSelf());
    EXPECT_TRUE(disable->gameObject()->activeSelf());

    view->DisableAllScripts();
    // If the second gathering kept only scripts that are still enabled, those from the first call
    // would be lost and hiddenScript would stay off below.
    view->DisableAllScripts(); // gathers again, those it switched off before included
    EXPECT_FALSE(view->scriptsEnabled());
    // The view still remembers this script, so restoring has to notice that it is gone before
    // touching its flag.
    Engine::Object::DestroyImmediate(game->gameObject()); // gone while off: passed over
    view->EnableAllScripts();
    EXPECT_TRUE(hiddenScript->enabled());
    EXPECT_FALSE(alreadyOff->enabled());
}

} // namespace
