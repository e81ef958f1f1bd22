/*
 * Tests for a scene browser that lists game objects level by level with a checkbox each, and for
 * toggles that switch groups of objects sharing a name. SceneBrowserTest builds a small scene and
 * the browser's widgets by hand, then drives the browser through row checkboxes, navigation
 * handlers and direct calls, while reported switches are recorded for comparison.
 * DisablingTogglesTest marks objects with a group name and reads the result back through the text
 * of a row. Components are added to inactive objects where they need fields, so that they wake
 * with those fields already set.
 */
#include "HalvornTools/CoreFixture.h"

#include "HalvornTools/debug/SceneBrowser/DebugDisablerToggleView.h"
#include "HalvornTools/debug/SceneBrowser/DebugObjectsDisabling.h"
#include "HalvornTools/debug/SceneBrowser/DisablableObject.h"
#include "HalvornTools/debug/SceneBrowser/SceneDisablingView.h"
#include "HalvornTools/debug/SceneBrowser/TransformView.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

using namespace HalvornTools::DebugTools;
using Engine::GameObject;
using Engine::Transform;

namespace {

// The depth counts the levels from the root down to the shown transform, itself included, and the
// path joins the names along the way: Car 1 under Cars under World gives 3 and "World->Cars->Car
// 1". A null transform stands for the top level and has depth 0.
TEST(SceneBrowserPathTest, DepthAndPathCountTheLevelsDown)
{
    // A plain TEST has no fixture to set up the engine, so this one holds its own runtime for as
    // long as the objects are used.
    Engine::Runtime runtime;
    auto* world = GameObject::Create("World");
    auto* cars = GameObject::Create("Cars", world->transform());
    auto* car = GameObject::Create("Car 1", cars->transform());
    struct Case {
        const Transform* shown;
        int depth;
        std::string path;
    } cases[] = {{nullptr, 0, ""}, {world->transform(), 1, "World"}, {cars->transform(), 2, "World->Cars"},
                 {car->transform(), 3, "World->Cars->Car 1"}};
    for (const auto& c : cases) {
        // The pair and the two single getters have to agree for the same transform.
        EXPECT_EQ(SceneDisablingView::GetDepthPath(c.shown), std::make_pair(c.depth, c.path));
        EXPECT_EQ(SceneDisablingView::GetDepth(c.shown), c.depth);
        EXPECT_EQ(SceneDisablingView::GetPath(c.shown), c.path);
    }
}

// The scene has four roots: World (holding Cars with Car 1, and Props), EventSystem, Main Camera
// and Panel. The browser under test sits inside Panel, which makes Panel its own side of the
// scene.
class SceneBrowserTest : public Tests::CoreFixture {
protected:
    SceneBrowserTest()
    {
        world = GameObject::Create("World");
        cars = GameObject::Create("Cars", world->transform());
        GameObject::Create("Car 1", cars->transform());
        props = GameObject::Create("Props", world->transform());
        // Off from the start, to have a child that is inactive by its own flag and not just
        // through a parent.
        props->SetActive(false);
        events = GameObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
        camera = GameObject::Create("Main Camera");
        camera->tag = Engine::Camera::kMainCameraTag;
        camera->AddComponent<Engine::Camera>();

        panel = GameObject::Create("Panel");
        auto* browserObject = GameObject::Create("Browser", panel->transform());
        // Stays inactive until the last line of the constructor, so the browser does not wake
        // before its labels, parents and row template are assigned.
        browserObject->SetActive(false);
        browser = browserObject->AddComponent<SceneDisablingView>();
        browser->depthLabel = GameObject::Create("depth", browserObject->transform())->AddComponent<Engine::UI::Text>();
        browser->pathLabel = GameObject::Create("path", browserObject->transform())->AddComponent<Engine::UI::Text>();
        browser->backParent = GameObject::Create("back", browserObject->transform());
        auto* rows = GameObject::Create("rows", browserObject->transform());
        browser->viewsParent = rows->transform();

        // The template is a sibling of rows, not a child, and is itself inactive, so it is not one
        // of the rows on show.
        auto* rowObject = GameObject::Create("row template", browserObject->transform());
        rowObject->SetActive(false);
        auto* row = rowObject->AddComponent<TransformView>();
        row->enabledCheckbox = rowObject->AddComponent<Engine::UI::Toggle>();
        row->nameLabel = GameObject::Create("name", rowObject->transform())->AddComponent<Engine::UI::Text>();
        row->childCountLabel = GameObject::Create("count", rowObject->transform())->AddComponent<Engine::UI::Text>();
        row->toChildrenParent = GameObject::Create("open", rowObject->transform());
        browser->transformTemplate = row;
        // Keeps the name and new state of each reported switch, so a test can also prove that a
        // refused change was not reported.
        browser->onSetTransformEnabled.Add([this](Transform* t, bool on) { switched.emplace_back(t->name(), on); });
        // Wakes the browser fully wired; each test starts with the top level already listed.
        browserObject->SetActive(true);
    }

    // Finds the row on show with the given label, or null if there is none. Views that are
    // switched off are skipped, so a name matches only on the level now displayed. Most tests
    // dereference the result directly, so the name must be on that level, and the row should be
    // looked up again after moving to another one.
    TransformView* Row(const std::string& name)
    {
        for (const auto& view : browser->transformViews)
            if (view->gameObject()->activeSelf() && view->nameLabel->text == name) return view.Get();
        return nullptr;
    }
    // Labels of the rows on show, in the order the browser holds its views, so comparisons check
    // the order too.
    std::vector<std::string> RowNames()
    {
        std::vector<std::string> names;
        for (const auto& view : browser->transformViews)
            if (view->gameObject()->activeSelf()) names.push_back(view->nameLabel->text);
        return names;
    }

    GameObject *world, *cars, *props, *events, *camera, *panel;
    SceneDisablingView* browser;
    // Reported switches, oldest first.
    std::vector<std::pair<std::string, bool>> switched;
};

// All four roots get a row, but just World can be switched. Panel holds the browser, so switching
// it off would hide the very checkbox needed to switch it on again.
TEST_F(SceneBrowserTest, TopLevelListsActiveRootsAndProtectsThePanelSide)
{
    EXPECT_EQ(browser->depthLabel->text, "0");
    EXPECT_EQ(browser->pathLabel->text, "");
    EXPECT_FALSE(browser->backParent->activeSelf());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"World", "EventSystem", "Main Camera", "Panel"}));
    struct Case {
        const char* name;
        bool interactable;
    } cases[] = {{"World", true}, {"EventSystem", false}, {"Main Camera", false}, {"Panel", false}};
    for (const auto& c : cases) EXPECT_EQ(Row(c.name)->enabledCheckbox->interactable(), c.interactable) << c.name;
    // Inactive children count as well: Cars and the switched-off Props make 2.
    EXPECT_EQ(Row("World")->childCountLabel->text, "2");
    EXPECT_TRUE(Row("World")->toChildrenParent->activeSelf());
    // Without children there is nothing to open, so the control for going down is hidden.
    EXPECT_FALSE(Row("EventSystem")->toChildrenParent->activeSelf());

    // Setting the toggle from code works even though it is not interactable, so the browser must
    // refuse the change itself: Panel stays active and nothing is reported.
    Row("Panel")->enabledCheckbox->SetIsOn(false);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(switched.empty());
}

// A root switched off here must keep its row, or there would be no way to switch it on again from
// the browser.
TEST_F(SceneBrowserTest, SwitchedOffRootStaysListedAcrossShowings)
{
    Row("World")->enabledCheckbox->SetIsOn(false);
    EXPECT_FALSE(world->activeSelf());
    EXPECT_EQ(switched, (std::vector<std::pair<std::string, bool>>{{"World", false}}));

    // Hiding and showing the browser makes it list the top level again while World is inactive;
    // the row has to survive that, unticked.
    browser->gameObject()->SetActive(false);
    browser->gameObject()->SetActive(true);
    ASSERT_NE(Row("World"), nullptr);
    EXPECT_FALSE(Row("World")->enabledCheckbox->isOn());
    Row("World")->enabledCheckbox->SetIsOn(true);
    EXPECT_TRUE(world->activeSelf());
}

// Protection depends on which browser is asked. The copy is made from a browser that is already
// awake, so whatever the original knows about its own root must not carry over: the copy protects
// its new root and itself, and the original does not protect the copy's root.
TEST_F(SceneBrowserTest, ACopyOfAShownBrowserProtectsItsOwnSide)
{
    auto* copy = Engine::Object::Instantiate(panel);
    auto* copiedBrowser = copy->GetComponentInChildren<SceneDisablingView>();
    ASSERT_NE(copiedBrowser, nullptr);
    EXPECT_TRUE(copiedBrowser->IsProtected(copy->transform()));
    EXPECT_TRUE(copiedBrowser->IsProtected(copiedBrowser->transform()));
    EXPECT_FALSE(browser->IsProtected(copy->transform()));
    Engine::Object::DestroyImmediate(copy);
}

// Goes two levels down through the rows and two levels up through the browser, checking that
// labels, back control and rows follow each move.
TEST_F(SceneBrowserTest, WalksIntoChildrenAndBack)
{
    Row("World")->OnToChildrenPressed();
    EXPECT_EQ(browser->depthLabel->text, "1");
    EXPECT_EQ(browser->pathLabel->text, "World");
    EXPECT_TRUE(browser->backParent->activeSelf());
    // Below the top level inactive objects are listed too, so Props has a row although it was
    // never active during the showing.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Cars", "Props"}));
    EXPECT_FALSE(Row("Props")->enabledCheckbox->isOn());

    Row("Cars")->OnToChildrenPressed();
    EXPECT_EQ(browser->pathLabel->text, "World->Cars");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Car 1"});
    browser->OnToParentPressed();
    browser->OnToParentPressed();
    EXPECT_EQ(browser->depthLabel->text, "0");
    EXPECT_EQ(RowNames().front(), "World");
}

// Two states are at play: the tick shows whether an object is active in the hierarchy, while a
// switch changes the object's own flag. With World off both children are unticked, though just
// Props is off itself.
TEST_F(SceneBrowserTest, ChildrenUnderASwitchedOffParent)
{
    browser->SetTransformEnabled(world->transform(), false);
    // An inactive transform can still be opened, which lists its children as usual.
    browser->ShowTransform(world->transform());
    // On itself, hidden by its parent: unticked, and ticking does nothing.
    EXPECT_FALSE(Row("Cars")->enabledCheckbox->isOn());
    Row("Cars")->enabledCheckbox->SetIsOn(true);
    EXPECT_TRUE(cars->activeSelf());
    // Off itself: ticking switches it on, still hidden by its parent.
    Row("Props")->enabledCheckbox->SetIsOn(true);
    EXPECT_TRUE(props->activeSelf());
    EXPECT_FALSE(props->activeInHierarchy());
    // Only the last entry is compared, because switching World off has already added one.
    EXPECT_EQ(switched.back(), std::make_pair(std::string("Props"), true));

    // Asking for the state an object already has is not a change and must not reach the listeners.
    const auto count = switched.size();
    browser->SetTransformEnabled(props->transform(), true); // already on
    EXPECT_EQ(switched.size(), count);
}

// The registered names are held statically and outlive their objects, so each test uses group
// names of its own.
class DisablingTogglesTest : public Tests::CoreFixture {
protected:
    // Makes an object that joins the group called nameOverride. The object is inactive while the
    // marker is added, so the marker wakes, and registers, with its override in place.
    DisablableObject* Marked(const std::string& objectName, const std::string& nameOverride)
    {
        auto* object = GameObject::Create(objectName);
        object->SetActive(false);
        auto* marker = object->AddComponent<DisablableObject>();
        marker->nameOverride = nameOverride;
        object->SetActive(true);
        return marker;
    }
};

// A row stands for a whole group: the first object joins through its override, the second has the
// group's name as its object name, and one SetEnabled call moves the count from 2 enabled to 2
// disabled.
TEST_F(DisablingTogglesTest, OneRowSwitchesAndCountsEveryObjectOfItsName)
{
    auto* a = Marked("pine", "forest test");
    auto* b = Marked("forest test", "");
    auto* row = GameObject::Create("row")->AddComponent<DebugDisablerToggleView>();
    row->Show("forest test");
    EXPECT_EQ(row->CountText(), "2 total 2 enabled 0 disabled");
    row->SetEnabled(false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(row->CountText(), "2 total 0 enabled 2 disabled");

    // Destroyed objects drop out of the counts, yet their name stays in the registry.
    Engine::Object::DestroyImmediate(a->gameObject());
    Engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(row->CountText(), "0 total 0 enabled 0 disabled");
    EXPECT_TRUE(DebugDisablerToggleView::goToDisable().contains("forest test"));

    // A name without objects is allowed: switching it does nothing and the counts stay at zero.
    row->Show("nothing of that name");
    row->SetEnabled(true);
    EXPECT_EQ(row->CountText(), "0 total 0 enabled 0 disabled");
}

// Instantiate copies an object whose marker is already awake, so the copy has to register on its
// own; otherwise the row would count 1 and the switch would miss the copy.
TEST_F(DisablingTogglesTest, ACloneOfAMarkedObjectRegistersItself)
{
    auto* original = Marked("cloned crate", "crate group");
    auto* copy = Engine::Object::Instantiate(original->gameObject());
    auto* row = GameObject::Create("row")->AddComponent<DebugDisablerToggleView>();
    row->Show("crate group");
    EXPECT_EQ(row->CountText(), "2 total 2 enabled 0 disabled");
    row->SetEnabled(false);
    EXPECT_FALSE(copy->activeSelf());

    // Removing the copy takes out its entry alone. The original is inactive but still counted,
    // hence 1 total and 1 disabled.
    Engine::Object::DestroyImmediate(copy);
    EXPECT_EQ(row->CountText(), "1 total 0 enabled 1 disabled");
    Engine::Object::DestroyImmediate(original->gameObject());
}

// Three marked objects share two names, so they add two rows; the second "list first" must not add
// another.
TEST_F(DisablingTogglesTest, ListShowsARowPerNameInRegistrationOrder)
{
    Marked("x", "list first");
    Marked("y", "list second");
    Marked("z", "list first");

    auto* listObject = GameObject::Create("list");
    listObject->SetActive(false);
    auto* list = listObject->AddComponent<DebugObjectsDisabling>();
    auto* layout = listObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    list->layout = layout;
    auto* rowObject = GameObject::Create("toggle template");
    rowObject->SetActive(false);
    auto* rowTemplate = rowObject->AddComponent<DebugDisablerToggleView>();
    rowTemplate->toggle = rowObject->AddComponent<Engine::UI::Toggle>();
    rowTemplate->countLabel = GameObject::Create("count", rowObject->transform())->AddComponent<Engine::UI::Text>();
    list->toggleTemplate = rowTemplate;
    listObject->SetActive(true);

    Step();
    std::vector<std::string> names;
    DebugDisablerToggleView* first = nullptr;
    for (const auto& row : list->shown) {
        names.push_back(row->shownName());
        if (row->shownName() == "list first") first = row.Get();
    }
    // The registry may also hold names from elsewhere, so the test looks for its two names side by
    // side instead of at fixed positions. The two asserts keep the iterator valid before it is
    // read.
    const auto at = std::find(names.begin(), names.end(), "list first");
    ASSERT_NE(at, names.end());
    ASSERT_NE(at + 1, names.end());
    EXPECT_EQ(*(at + 1), "list second");
    EXPECT_EQ(names.size(), DebugDisablerToggleView::goToDisable().size());
    // The layout group's enabled flag is expected to flip with the next frame. Comparing with the
    // value just before avoids depending on how many frames have already run.
    const bool layoutOn = layout->enabled();
    Step();
    EXPECT_NE(layout->enabled(), layoutOn);
    EXPECT_EQ(first->transform()->parent(), listObject->transform());
    EXPECT_EQ(first->countLabel->text, "2 total 2 enabled 0 disabled");

    first->toggle->SetIsOn(false); // the row's toggle switches both objects
    Step();
    EXPECT_EQ(first->countLabel->text, "2 total 0 enabled 2 disabled");
}

} // namespace
