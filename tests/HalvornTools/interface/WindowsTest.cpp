#include "HalvornTools/interface/OpenWindowButton.h"
#include "HalvornTools/interface/Window.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
namespace HUI = HalvornTools::UI;
using HalvornTools::UI::WindowOrientation;
using HalvornTools::UI::Windows;

namespace {

class PlainWindow : public HUI::Window {};
class FancyWindow : public PlainWindow {};
class OtherWindow : public HUI::Window {};
class NamedButton : public HalvornTools::UI::OpenWindowButton {};

class WindowsTest : public Tests::UIFixture {
protected:
    WindowsTest() : UIFixture(600, 800) // portrait
    {
        rootObject = UI::DefaultControls::CreateUIObject("Windows", root());
        back = GameObject::Create("Back", rootObject->transform());
        back->SetActive(false);
    }
    template <typename T>
    T* AddWindow(const std::string& name, bool shown = false)
    {
        GameObject* object = UI::DefaultControls::CreateUIObject(name, rootObject->transform());
        object->SetActive(shown);
        return object->AddComponent<T>();
    }
    Windows* MakeRoot()
    {
        auto* windows = rootObject->AddComponent<Windows>();
        windows->backParent = Ref<GameObject>(back);
        return windows;
    }
    // A template whose root is a window of class T, active or not.
    template <typename T>
    Template TemplateOf(const std::string& name, bool active, WindowOrientation orientation = WindowOrientation::Both)
    {
        return Template(name, [active, orientation](GameObject& r) {
            r.SetActive(active);
            r.AddComponent<T>()->orientation = orientation;
        });
    }

    GameObject* rootObject = nullptr;
    GameObject* back = nullptr;
};

} // namespace

TEST_F(WindowsTest, ShowingHidesTheOthersOnlyWhenTheWindowClosesOthers)
{
    auto* a = AddWindow<PlainWindow>("a");
    auto* b = AddWindow<OtherWindow>("b");
    auto* c = AddWindow<OtherWindow>("c");
    MakeRoot();
    a->closeOthers = false;
    b->closeOthers = false;
    EXPECT_TRUE(a->closeOthers == false && c->closeOthers && c->orientation == WindowOrientation::Both);

    b->SetShown(true);
    a->SetShown(true); // does not close others
    EXPECT_TRUE(a->shown() && b->shown());
    c->SetShown(true); // closes every other, their own flag does not matter
    EXPECT_FALSE(a->shown());
    EXPECT_FALSE(b->shown());
    EXPECT_TRUE(c->shown());
    b->SetShown(true);
    b->SetShown(false); // hiding touches nobody else
    EXPECT_TRUE(c->shown());
    a->OnClosePressed();
    c->OnClosePressed();
    EXPECT_FALSE(Windows::anyShown());
}

TEST_F(WindowsTest, GetFindsExactOrDerivedClassesAndMakesCopiesFromTemplates)
{
    auto* fancy = AddWindow<FancyWindow>("fancy");
    Windows* windows = MakeRoot();
    EXPECT_EQ(Windows::Get<PlainWindow>(nullptr, false), nullptr);
    EXPECT_EQ(HUI::Window::Get<PlainWindow>(), nullptr);
    EXPECT_EQ(Windows::Get<PlainWindow>(nullptr, true), fancy);
    Template plain = TemplateOf<PlainWindow>("PlainTemplate", true);
    EXPECT_EQ(Windows::Get<PlainWindow>(&plain, true), fancy); // a registered one comes first

    fancy->SetShown(true);
    PlainWindow* made = Windows::Get<PlainWindow>(&plain, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), windows->transform());
    EXPECT_EQ(windows->windows.back().Get(), made);
    // Made active by its template: visible at once, and the other window was not hidden.
    EXPECT_TRUE(made->shown());
    EXPECT_TRUE(fancy->shown());
    EXPECT_EQ(Windows::Get<PlainWindow>(&plain, false), made);
    // With inheritance the registered derived window comes first; showing it hides the copy.
    EXPECT_EQ(HUI::Window::Show<PlainWindow>(&plain), fancy);
    EXPECT_FALSE(made->shown());

    Template none = TemplateOf<OtherWindow>("NoneTemplate", true);
    EXPECT_THROW(HUI::Window::Show<OtherWindow>(nullptr), std::logic_error);
    EXPECT_THROW(Windows::Get<OtherWindow>(&plain, false), std::logic_error); // the template makes no OtherWindow
    EXPECT_EQ(Windows::Get<OtherWindow>(&none, true)->gameObject()->name(), "NoneTemplate");
}

TEST_F(WindowsTest, WindowsOfTheOtherOrientationAreInvisibleToLookups)
{
    auto* portrait = AddWindow<PlainWindow>("menu");
    portrait->orientation = WindowOrientation::Portrait;
    auto* landscapeMenu = AddWindow<OtherWindow>("menu");
    landscapeMenu->orientation = WindowOrientation::Landscape;
    auto* any = AddWindow<OtherWindow>("menu");
    Windows* windows = MakeRoot();
    EXPECT_EQ(Windows::Get("menu"), portrait); // the first fitting one of equal names

    Screen::SetSizeWithoutWindow(800, 600); // landscape now
    EXPECT_EQ(Windows::Get("menu"), landscapeMenu);
    EXPECT_EQ(Windows::Get<PlainWindow>(nullptr, false), nullptr);
    Template plain = TemplateOf<PlainWindow>("Plain", false, WindowOrientation::Portrait);
    PlainWindow* first = Windows::Get<PlainWindow>(&plain, false);
    PlainWindow* second = Windows::Get<PlainWindow>(&plain, false);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second); // the copies do not fit either: a new one each time
    EXPECT_EQ(windows->windows.size(), 5u);
    EXPECT_FALSE(first->shown());

    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown); // counts as portrait
    EXPECT_EQ(Windows::Get<PlainWindow>(nullptr, false), portrait);
    Screen::SetOrientation(ScreenOrientation::AutoRotation); // counts as landscape
    EXPECT_EQ(Windows::Get("menu"), landscapeMenu);
    EXPECT_NE(any, nullptr);
}

TEST_F(WindowsTest, CloseAllButLeavesTheExceptionAndCloseAllNeedsNoRoot)
{
    Windows::CloseAll(); // no root yet: nothing happens
    EXPECT_THROW(Windows::anyShown(), std::logic_error);
    auto* a = AddWindow<PlainWindow>("a", true);
    auto* b = AddWindow<OtherWindow>("b", true);
    auto* c = AddWindow<OtherWindow>("c", false);
    MakeRoot();
    Windows::CloseAllBut(c);
    EXPECT_FALSE(a->shown());
    EXPECT_FALSE(b->shown());
    EXPECT_FALSE(c->shown());
    b->closeOthers = false;
    b->SetShown(true);
    Windows::CloseAllBut(b);
    EXPECT_TRUE(b->shown());

    // A window destroyed since is skipped, not a dangling entry.
    Object::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(Windows::anyShown());
    Windows::CloseAll();
    EXPECT_EQ(Windows::Get("b"), nullptr);
}

TEST_F(WindowsTest, InputIsBlockedUntilTheFrameAfterTheLastWindowHidesAndTheBackdropFollowsOncePerFrame)
{
    auto* a = AddWindow<PlainWindow>("a");
    MakeRoot();
    EXPECT_FALSE(Windows::inputNotBlocked()); // until the root's first after-frame step
    Step();
    EXPECT_TRUE(Windows::inputNotBlocked());

    a->SetShown(true);
    EXPECT_FALSE(Windows::inputNotBlocked()); // at once
    EXPECT_FALSE(back->activeSelf());         // the backdrop waits for the end of the frame
    Step();
    EXPECT_TRUE(back->activeSelf());

    a->SetShown(false);
    EXPECT_FALSE(Windows::anyShown());
    EXPECT_FALSE(Windows::inputNotBlocked()); // the press that closed it does not reach the game
    EXPECT_TRUE(back->activeSelf());
    Step();
    EXPECT_TRUE(Windows::inputNotBlocked());
    EXPECT_FALSE(back->activeSelf());

    // Shown and hidden within one frame: the end of the frame sees nothing shown.
    a->SetShown(true);
    a->SetShown(false);
    Step();
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(Windows::inputNotBlocked());
}

TEST_F(WindowsTest, ShowWithDelayWaitsRealTimeAndOpenWindowButtonShowsByName)
{
    auto* a = AddWindow<FancyWindow>("settings");
    MakeRoot();
    Time::SetTimeScale(0.0f); // paused: real time still runs
    HUI::Window::ShowWithDelay<PlainWindow>(0.5f);
    Step(0.25f);
    EXPECT_FALSE(a->shown());
    Step(0.3f);
    EXPECT_TRUE(a->shown());

    a->SetShown(false);
    float asked = -1;
    HUI::Window::ShowWithDelay<FancyWindow>(std::function<float(FancyWindow*)>([&](FancyWindow* w) {
        asked = w == a ? 1.0f : 0.0f;
        return 0.1f;
    }));
    EXPECT_EQ(asked, 1.0f);
    Step(0.2f);
    EXPECT_TRUE(a->shown());

    logs.Clear();
    HUI::Window::ShowWithDelay<OtherWindow>(0.1f); // no such window: logged when the delay ends
    EXPECT_EQ(logs.Count(LogType::Exception), 0);
    Step(0.2f);
    EXPECT_EQ(logs.Count(LogType::Exception), 1);
    Time::SetTimeScale(1.0f);

    a->SetShown(false);
    UI::Button* open = UI::DefaultControls::CreateButton("open", root(), "Settings");
    open->gameObject()->AddComponent<NamedButton>()->windowName = "settings";
    Click(CentreOf(open));
    EXPECT_TRUE(a->shown());
}
