#include "HalvornTools/interface/TouchMovedRecently.h"
#include "HalvornTools/interface/UI.h"
#include "HalvornTools/interface/UIUnderPos.h"
#include "HalvornTools/interface/UIUtils.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
namespace HUI = HalvornTools::UI;

namespace {

class PressGateTest : public Tests::UIFixture {
protected:
    PressGateTest() : UIFixture(1080, 1920) {}
    ~PressGateTest() override { HUI::UI::SetPressEnabled(true); }
};

// Counts the pointer-downs that reach it.
class DownCounter : public Behaviour, public UI::IPointerDownHandler {
public:
    int downs = 0;
    void OnPointerDown(UI::PointerEventData&) override { ++downs; }
};

// Closes the gate in its late update, after the gate and the event system have run their
// updates for the frame.
class LateCloser : public Behaviour {
public:
    bool close = false;
    void LateUpdate() override
    {
        if (close) HUI::UI::SetPressEnabled(false);
        close = false;
    }
};

} // namespace

TEST_F(PressGateTest, DelayPressingBlocksForFramesAndTheSwitchUntilItIsOn)
{
    HUI::UI::SetPressEnabled(true); // its current value: makes nothing
    EXPECT_FALSE(HUI::UI::instance());
    EXPECT_EQ(GameObject::Find("UI"), nullptr);

    UI::Button* button = UI::DefaultControls::CreateButton("button", root(), "Go");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    HUI::UI::DelayPressing(3);
    ASSERT_TRUE(HUI::UI::instance());
    EXPECT_EQ(HUI::UI::instance()->gameObject()->name(), "UI");
    const int c = HUI::UI::currFrame();
    EXPECT_EQ(HUI::UI::minPressingFrame(), c + 3);
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_FALSE(HUI::UI::pressEnabled());
        Step();
        EXPECT_EQ(HUI::UI::currFrame(), c + frame);
        EXPECT_EQ(events->enabled(), frame == 3) << frame;
    }
    EXPECT_TRUE(HUI::UI::pressEnabled());
    Click(CentreOf(button));
    EXPECT_EQ(clicks, 1);

    HUI::UI::SetPressEnabled(false);
    Step(1.0f / 60, 10);
    EXPECT_FALSE(events->enabled());
    Click(CentreOf(button));
    EXPECT_EQ(clicks, 1);
    HUI::UI::SetPressEnabled(true);
    Step();
    Click(CentreOf(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PressGateTest, UIUnderPosListsHitsFrontMostFirstExceptTheWorldCanvas)
{
    UI::Image* back = UI::DefaultControls::CreateImage("back", root(), Vector2(400, 400), Color::white);
    UI::Image* front = UI::DefaultControls::CreateImage("front", root(), Vector2(100, 100), Color::white);
    UI::Canvas* world = UI::DefaultControls::CreateCanvas("World", Vector2(1080, 1920));
    world->sortingOrder = -5;
    UI::Image* ground = UI::DefaultControls::CreateImage("ground", world->transform(), Vector2(1080, 1920), Color::white);
    auto* query = GameObject::Create("query")->AddComponent<HUI::UIUnderPos>();

    std::vector<GameObject*> found;
    auto collect = [&](GameObject* o) { found.push_back(o); };
    query->IterateUIUnderPos(Vector3(540, 960, 7), collect);
    EXPECT_EQ(found, (std::vector<GameObject*>{front->gameObject(), back->gameObject(), ground->gameObject()}));
    query->rootOfWorld = Ref<UI::Canvas>(world);
    found.clear();
    query->IterateUIUnderPos(Vector3(540, 960, 0), collect);
    EXPECT_EQ(found, (std::vector<GameObject*>{front->gameObject(), back->gameObject()}));

    // Under the fingers: every touch on a touch device, the mouse otherwise.
    Input::Current().SetTouchSupported(true);
    Frame({Finger(SDL_FINGERDOWN, 1, {540, 960}), Finger(SDL_FINGERDOWN, 2, {700, 960})});
    found.clear();
    query->IterateUIUnderFingers(collect);
    EXPECT_EQ(found, (std::vector<GameObject*>{front->gameObject(), back->gameObject(), back->gameObject()}));
    EXPECT_TRUE(query->FingersAboveUI());
    Input::Current().SetTouchSupported(false);
    MouseMove({100, 100});
    EXPECT_FALSE(query->FingersAboveUI());

    events->SetEnabled(false); // no current event system: nothing
    found.clear();
    query->IterateUIUnderPos(Vector3(540, 960, 0), collect);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(HUI::UIUtils::GetRootCanvas(front->transform()), canvas);
    HUI::UIUtils::SetAlpha(front, 0.25f);
    EXPECT_EQ(HUI::UIUtils::GetAlpha(front), 0.25f);
    EXPECT_EQ(front->color.r, 1.0f);
}

TEST_F(PressGateTest, TouchMovedRecentlyTellsADragFromATap)
{
    auto* moved = GameObject::Create("moved")->AddComponent<HalvornTools::TouchMovedRecently>();
    Step();
    EXPECT_NEAR(std::sqrt(moved->dragThresholdPxSqr), 32.4f, 1e-3f); // 0.03 x 1080
    EXPECT_TRUE(moved->movedRecently());                             // for 0.2 s of game time after start-up
    Step(0.25f);
    EXPECT_FALSE(moved->movedRecently());

    MouseDown({500, 500});
    MouseMove({530, 500}); // 30 px: still a tap
    MouseUp({530, 500});
    EXPECT_FALSE(moved->movedRecently());
    EXPECT_EQ(moved->draggingTapFinishTime, 0.0f);

    MouseDown({500, 500});
    MouseMove({533, 500}); // 33 px: a drag at once
    EXPECT_TRUE(moved->inDraggingTap);
    MouseMove({500, 500}); // back near the start: still a drag
    EXPECT_TRUE(moved->movedRecently());
    MouseUp({500, 500});
    EXPECT_FALSE(moved->inDraggingTap);
    EXPECT_EQ(moved->draggingTapFinishTime, Time::time());
    Time::SetTimeScale(0.0f); // paused: game time stands, so it stays recent
    Step(1.0f, 3);
    EXPECT_TRUE(moved->movedRecently());
    Time::SetTimeScale(1.0f);
    Step(0.25f);
    EXPECT_FALSE(moved->movedRecently());
}

TEST_F(PressGateTest, APressIsBlockedFromTheMomentTheGateIsClosed)
{
    UI::Image* target = UI::DefaultControls::CreateImage("target", root(), Vector2(300, 300), Color::white);
    auto* counter = target->gameObject()->AddComponent<DownCounter>();
    auto* closer = GameObject::Create("closer")->AddComponent<LateCloser>();
    const Vector2 at = CentreOf(target);
    HUI::UI::EnsureInited();
    Step(); // the gate counts its first frame
    MouseDown(at);
    MouseUp(at);
    ASSERT_EQ(counter->downs, 1);

    // Closed between frames: the very next press is blocked.
    HUI::UI::SetPressEnabled(false);
    MouseDown(at);
    MouseUp(at);
    EXPECT_EQ(counter->downs, 1);
    HUI::UI::SetPressEnabled(true);
    MouseDown(at);
    MouseUp(at);
    EXPECT_EQ(counter->downs, 2);

    // Closed late in a frame, after the gate's own update: the next frame's press is blocked.
    closer->close = true;
    Step();
    MouseDown(at);
    EXPECT_EQ(counter->downs, 2);
    MouseUp(at);
    HUI::UI::SetPressEnabled(true);

    // A delay asked for between frames blocks the next press too, for its frames only.
    HUI::UI::DelayPressing(2);
    MouseDown(at);
    MouseUp(at);
    EXPECT_EQ(counter->downs, 2);
    MouseDown(at);
    EXPECT_EQ(counter->downs, 3);
}
