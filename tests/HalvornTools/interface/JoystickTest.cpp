#include "HalvornTools/interface/Joystick.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using HalvornTools::Joystick;

namespace {

// A joystick over the left half of the 800 x 600 screen, full deflection at 100 units.
class JoystickTest : public Tests::UIFixture {
protected:
    JoystickTest()
    {
        UI::Image* area = UI::DefaultControls::CreateImage("Joystick", root(), Vector2(400, 600), Color::clear);
        UI::RectTransform::Of(area->gameObject())->SetAnchoredPosition(Vector2(-200, 0)); // centre (200, 300)
        auto* origin = UI::RectTransform::Of(UI::DefaultControls::CreateUIObject("Origin", area->transform(), {80, 80}));
        auto* knob = UI::RectTransform::Of(UI::DefaultControls::CreateUIObject("Knob", area->transform(), {40, 40}));
        joystick = area->gameObject()->AddComponent<Joystick>();
        joystick->maxDistance = 100.0f;
        joystick->originView = Ref<UI::RectTransform>(origin);
        joystick->pointerView = Ref<UI::RectTransform>(knob);
        Step();
    }
    SDL_Event Key(Uint32 type, SDL_Keycode key) const
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        return e;
    }
    Joystick* joystick = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectDir(const Joystick* j, Vector2 dir, float angle)
{
    EXPECT_NEAR(j->dragDir().x, dir.x, 1e-4f);
    EXPECT_NEAR(j->dragDir().y, dir.y, 1e-4f);
    EXPECT_NEAR(j->angle(), angle, 1e-3f);
}

} // namespace

TEST_F(JoystickTest, ADragGivesAClampedDirectionAndAnAngle)
{
    EXPECT_EQ(Joystick::instance().Get(), joystick);
    EXPECT_FALSE(joystick->isMoving());
    EXPECT_FALSE(joystick->originView->gameObject()->activeSelf()); // hidden while idle unless fixed

    Frame({Finger(SDL_FINGERDOWN, 1, {150, 250})});
    Frame({Finger(SDL_FINGERMOTION, 1, {170, 250})}); // past the drag threshold: the base jumps to here
    EXPECT_TRUE(joystick->isDragging());
    EXPECT_EQ(joystick->touchId(), 0);
    ExpectNear(joystick->originView->anchoredPosition(), Vector2(-30, -50));
    EXPECT_TRUE(joystick->pointerView->gameObject()->activeSelf());
    Frame({Finger(SDL_FINGERMOTION, 1, {370, 250})}); // 2 x maxDistance to the right
    ExpectDir(joystick, {1, 0}, -90);
    ExpectNear(joystick->pointerView->anchoredPosition(), Vector2(70, -50));
    EXPECT_NEAR(joystick->originView->transform()->localEulerAngles().z, 270.0f, 1e-3f);
    Frame({Finger(SDL_FINGERMOTION, 1, {170, 300})}); // half of maxDistance up
    ExpectDir(joystick, {0, 0.5f}, 0);

    // A second finger cannot take over, but its drags still steer; only the first ends it.
    Frame({Finger(SDL_FINGERDOWN, 2, {300, 100})});
    Frame({Finger(SDL_FINGERMOTION, 2, {70, 250})});
    Frame({Finger(SDL_FINGERMOTION, 2, {70, 250})});
    EXPECT_EQ(joystick->touchId(), 0);
    ExpectDir(joystick, {-1, 0}, 90);
    Frame({Finger(SDL_FINGERUP, 2, {70, 250})});
    EXPECT_TRUE(joystick->isDragging());
    Frame({Finger(SDL_FINGERMOTION, 1, {170, 150})});
    ExpectDir(joystick, {0, -1}, -180);
    Frame({Finger(SDL_FINGERUP, 1, {170, 150})});
    EXPECT_FALSE(joystick->isMoving());
    EXPECT_EQ(joystick->dragDir(), Vector2::zero);
    EXPECT_FLOAT_EQ(joystick->angle(), -180.0f); // the last angle stays
    EXPECT_FALSE(joystick->pointerView->gameObject()->activeSelf());
}

TEST_F(JoystickTest, KeysDriveItWhileNoFingerDoes)
{
    Frame({Key(SDL_KEYDOWN, SDLK_RIGHT), Key(SDL_KEYDOWN, SDLK_w)});
    EXPECT_EQ(joystick->touchId(), Joystick::keyboardTouchId);
    EXPECT_TRUE(joystick->isMoving());
    EXPECT_FALSE(joystick->isDragging());
    ExpectDir(joystick, {0.70710678f, 0.70710678f}, -45);
    EXPECT_NEAR(joystick->dragDir().magnitude(), 1.0f, 1e-5f);

    Frame({Key(SDL_KEYUP, SDLK_RIGHT), Key(SDL_KEYDOWN, SDLK_DOWN)}); // up and down cancel
    EXPECT_EQ(joystick->touchId(), Joystick::keyboardTouchId);
    ExpectDir(joystick, {0, 0}, -45);

    // While keys drive it a finger cannot take over.
    Frame({Finger(SDL_FINGERDOWN, 1, {150, 250})});
    Frame({Finger(SDL_FINGERMOTION, 1, {190, 250})});
    EXPECT_EQ(joystick->touchId(), Joystick::keyboardTouchId);
    Frame({Finger(SDL_FINGERUP, 1, {190, 250}), Key(SDL_KEYUP, SDLK_w), Key(SDL_KEYUP, SDLK_DOWN)});
    EXPECT_FALSE(joystick->isMoving());

    // And while a finger drives it the keys are ignored.
    Frame({Finger(SDL_FINGERDOWN, 1, {150, 250})});
    Frame({Finger(SDL_FINGERMOTION, 1, {200, 250})}); // the base jumps here
    Frame({Finger(SDL_FINGERMOTION, 1, {230, 250})});
    Frame({Key(SDL_KEYDOWN, SDLK_a)});
    EXPECT_TRUE(joystick->isDragging());
    EXPECT_GT(joystick->dragDir().x, 0.0f);
    joystick->SetIsMoving(true); // any value stops it
    EXPECT_FALSE(joystick->isMoving());
}

TEST_F(JoystickTest, AFixedBaseStaysVisibleAndInPlace)
{
    joystick->isFixed = true;
    joystick->originView->SetAnchoredPosition(Vector2(10, 10));
    joystick->EndDrag();
    EXPECT_TRUE(joystick->originView->gameObject()->activeSelf());
    Frame({Finger(SDL_FINGERDOWN, 1, {150, 250})});
    Frame({Finger(SDL_FINGERMOTION, 1, {260, 310})});
    ExpectNear(joystick->originView->anchoredPosition(), Vector2(10, 10));
    ExpectDir(joystick, {0.5f, 0}, -90); // the touch is at (60, 10) in the rect: (50, 0) from the base
    joystick->SetEnabled(false);
    EXPECT_FALSE(joystick->isMoving());
    EXPECT_TRUE(joystick->originView->gameObject()->activeSelf());
}
