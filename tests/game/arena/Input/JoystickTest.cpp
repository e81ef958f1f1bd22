#include "game/arena/Input/Joystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/EventData.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// A stick over the whole 800 x 600 screen (local origin at the centre), knob range 100.
class JoystickTest : public Tests::UIFixture {
protected:
    JoystickTest()
    {
        joystick = Joystick::Create(root(), 100.0f);
        Step();
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        return e;
    }
    SDL_Event RightButton(Uint32 type) const
    {
        SDL_Event e = Mouse(type, Vector2(10, 10));
        e.button.button = SDL_BUTTON_RIGHT;
        return e;
    }
    // The mouse steers: pressed at the centre and dragged to the given offset from it.
    void Steer(Vector2 offset)
    {
        MouseDown(Vector2(400, 300));
        MouseMove(Vector2(400, 300) + offset);
    }
    bool KnobShown() const { return joystick->joy2->gameObject()->activeSelf(); }
    bool BaseShown() const { return joystick->joy1->gameObject()->activeSelf(); }

    Joystick* joystick = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST_F(JoystickTest, TheKnobOffsetIsTheDirectionClampedToTheMaximumDistance)
{
    EXPECT_EQ(joystick->GetDir(), Vector2::zero);
    EXPECT_FALSE(BaseShown());
    EXPECT_FALSE(KnobShown());

    MouseDown(Vector2(300, 200)); // local (-100, -100)
    MouseMove(Vector2(320, 200)); // past the drag threshold: the base appears here
    EXPECT_TRUE(joystick->active);
    EXPECT_TRUE(BaseShown());
    EXPECT_TRUE(KnobShown());
    ExpectNear(joystick->joy1->anchoredPosition(), Vector2(-80, -100));
    ExpectNear(joystick->GetDir(), Vector2(0, 0));

    // Three times the range, up and to the left: exactly the range along the finger's line.
    MouseMove(Vector2(320 - 180, 200 + 240));
    ExpectNear(joystick->GetDir(), Vector2(-60, 80));
    EXPECT_NEAR(joystick->GetDir().magnitude(), 100.0f, 1e-3f);
    ExpectNear(joystick->joy2->anchoredPosition(), Vector2(-140, -20));
    // The base's upward side points at the knob: atan2 - 90 degrees about the screen normal.
    const float expected = std::atan2(80.0f, -60.0f) * 57.2957795f - 90.0f;
    EXPECT_NEAR(std::remainder(joystick->joy1->transform()->localEulerAngles().z - expected, 360.0f), 0.0f, 1e-2f);

    MouseMove(Vector2(320 + 30, 200)); // within range: the offset itself
    ExpectNear(joystick->GetDir(), Vector2(30, 0));

    // While dragging, presses pass through the area; afterwards it takes them again.
    EXPECT_FALSE(joystick->GetComponent<UI::Graphic>()->raycastTarget);
    MouseUp(Vector2(350, 200));
    EXPECT_FALSE(joystick->active);
    EXPECT_EQ(joystick->GetDir(), Vector2::zero);
    EXPECT_FALSE(BaseShown());
    EXPECT_FALSE(KnobShown());
    EXPECT_TRUE(joystick->GetComponent<UI::Graphic>()->raycastTarget);
}

TEST_F(JoystickTest, AFixedBaseStaysWhereItIsAndTheKnobJumpsToIt)
{
    Joystick* fixed = Joystick::Create(root(), 50.0f);
    fixed->isFixed = true;
    fixed->fixedPosition = Vector2(-250, -150);
    joystick->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(fixed->joy1->gameObject()->activeSelf());
    ExpectNear(fixed->joy1->anchoredPosition(), Vector2(-250, -150));

    // The begin places the knob under the finger; the first drag event moves it to the base
    // plus the clamped offset.
    UI::PointerEventData far;
    far.position = Vector2(400 + 150, 300 + 100); // local (150, 100)
    fixed->OnBeginDrag(far);
    ExpectNear(fixed->joy2->anchoredPosition(), Vector2(150, 100));
    ExpectNear(fixed->joy1->anchoredPosition(), Vector2(-250, -150));
    fixed->OnDrag(far);
    const Vector2 clamped = Vector2(400, 250).normalized() * 50.0f; // (400, 250) clamped to 50
    ExpectNear(fixed->GetDir(), clamped);
    ExpectNear(fixed->joy2->anchoredPosition(), Vector2(-250, -150) + clamped);

    fixed->EndDrag();
    EXPECT_TRUE(fixed->joy1->gameObject()->activeSelf()); // a fixed base never hides
    EXPECT_FALSE(fixed->joy2->gameObject()->activeSelf());
    EXPECT_EQ(fixed->GetDir(), Vector2::zero);
}

// Each stand-in for the second finger: it accelerates exactly while it is down.
TEST_F(JoystickTest, ASecondTouchDuringADragAcceleratesWhileItIsDown)
{
    struct Case {
        const char* name;
        std::vector<SDL_Event> down;
        std::vector<SDL_Event> up;
    };
    const std::vector<Case> cases = {
        {"space key", {Key(SDL_KEYDOWN, SDLK_SPACE)}, {Key(SDL_KEYUP, SDLK_SPACE)}},
        {"right button", {RightButton(SDL_MOUSEBUTTONDOWN)}, {RightButton(SDL_MOUSEBUTTONUP)}},
        {"finger", {Finger(SDL_FINGERDOWN, 7, {700, 100})}, {Finger(SDL_FINGERUP, 7, {700, 100})}},
    };
    Steer(Vector2(40, 0));
    ASSERT_TRUE(joystick->active);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(joystick->secondTapActive);
        Frame(c.down);
        EXPECT_TRUE(joystick->secondTapActive);
        EXPECT_NE(joystick->accTouchId, -1);
        Step(1.0f / 60.0f, 5); // held
        EXPECT_TRUE(joystick->secondTapActive);
        Frame(c.up);
        EXPECT_FALSE(joystick->secondTapActive);
        EXPECT_EQ(joystick->accTouchId, -1);
    }

    // A tap within one frame still shows for that frame and is over by the next.
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYUP, SDLK_SPACE)});
    EXPECT_TRUE(joystick->secondTapActive);
    Frame();
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, -1);
}

TEST_F(JoystickTest, ATouchThatBeginsWithoutADragDoesNotAccelerate)
{
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE)});
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, -1);
    // A drag that starts while the key is already held: the key began before, so nothing.
    Steer(Vector2(40, 0));
    EXPECT_TRUE(joystick->active);
    EXPECT_FALSE(joystick->secondTapActive);
    // The steering pointer's own press never counts as the second touch.
    EXPECT_EQ(joystick->accTouchId, -1);
}

TEST_F(JoystickTest, LiftingTheSteeringFingerStopsAccelerationAndKeepsTheSecondTouchRecorded)
{
    Steer(Vector2(40, 0));
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE)});
    ASSERT_TRUE(joystick->secondTapActive);
    const int id = joystick->accTouchId;

    MouseUp(Vector2(440, 300)); // the drag is over; the lifted pointer still counts this frame
    EXPECT_FALSE(joystick->active);
    Frame(); // one touch left: no acceleration
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, id);

    // A new drag with a new second touch cannot accelerate while the old one is still down.
    Steer(Vector2(0, 40));
    Frame({RightButton(SDL_MOUSEBUTTONDOWN)});
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, id);
    Frame({RightButton(SDL_MOUSEBUTTONUP), Key(SDL_KEYUP, SDLK_SPACE)});
    EXPECT_EQ(joystick->accTouchId, -1);
    Frame({RightButton(SDL_MOUSEBUTTONDOWN)});
    EXPECT_TRUE(joystick->secondTapActive);
}

TEST_F(JoystickTest, ACancelledSecondTouchEndsAccelerationLikeALiftedOne)
{
    Frame({Finger(SDL_FINGERDOWN, 1, {200, 300})});
    Frame({Finger(SDL_FINGERMOTION, 1, {240, 300})});
    ASSERT_TRUE(joystick->active);
    Frame({Finger(SDL_FINGERDOWN, 2, {700, 100})});
    ASSERT_TRUE(joystick->secondTapActive);

    // The system cancels every touch (focus lost): the drag ends and so does acceleration.
    auto& input = Input::Current();
    input.BeginFrame();
    input.CancelAll();
    Step();
    EXPECT_FALSE(joystick->active);
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, -1);

    // So a new drag can accelerate at once.
    Frame({Finger(SDL_FINGERDOWN, 3, {200, 300})});
    Frame({Finger(SDL_FINGERMOTION, 3, {240, 300})});
    Frame({Finger(SDL_FINGERDOWN, 4, {700, 100})});
    EXPECT_TRUE(joystick->secondTapActive);
}

TEST_F(JoystickTest, HideAndABackgroundSwitchForgetDragAndAcceleration)
{
    Steer(Vector2(40, 0));
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE)});
    ASSERT_TRUE(joystick->secondTapActive);

    joystick->OnApplicationPause(true);
    EXPECT_FALSE(joystick->active);
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, -1);
    EXPECT_EQ(joystick->GetDir(), Vector2::zero);
    MouseUp(Vector2(440, 300));
    Frame({Key(SDL_KEYUP, SDLK_SPACE)});

    Steer(Vector2(40, 0));
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE)});
    ASSERT_TRUE(joystick->secondTapActive);
    joystick->Hide();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_FALSE(joystick->active);
    EXPECT_FALSE(joystick->secondTapActive);
    EXPECT_EQ(joystick->accTouchId, -1);
    EXPECT_FALSE(KnobShown());

    // Shown again while the old pointer is still down: its drags do not steer.
    joystick->Show();
    MouseMove(Vector2(480, 300));
    EXPECT_EQ(joystick->GetDir(), Vector2::zero);
}
