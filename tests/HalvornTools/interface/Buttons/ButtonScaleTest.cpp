/*
 * Presses a button with the mouse and steps the clock to check that its scale moves towards a
 * target at a fixed speed in game time, up while held and back down after release.
 */
#include "HalvornTools/interface/Buttons/ButtonScale.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using HalvornTools::UI::ButtonScale;

class ButtonScaleTest : public Tests::UIFixture {
protected:
    ButtonScaleTest()
    {
        button = UI::DefaultControls::CreateButton("Press", root(), "Go", Vector2(200, 100));
        scale = button->gameObject()->AddComponent<ButtonScale>();
        centre = CentreOf(button);
    }
    float Scale() const { return button->transform()->localScale().x; }

    UI::Button* button = nullptr;
    ButtonScale* scale = nullptr;
    Vector2 centre;
};

} // namespace

TEST_F(ButtonScaleTest, SwellsWhileHeldAtItsSpeedAndShrinksBackAfter)
{
    MouseDown(centre); // the press frame already moves by speed x its delta
    EXPECT_FLOAT_EQ(scale->targetScale, 1.2f);
    EXPECT_NEAR(Scale(), 1.0f + 5.0f / 60.0f, 1e-5f);
    Step(0.1f); // 0.5 more would pass the target: it stops there
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 1.2f);
    MouseUp(centre);
    EXPECT_FLOAT_EQ(scale->targetScale, 1.0f);
    // Half a second at speed 5 would cover 2.5, far more than the 0.2 needed, so the scale has to
    // stop at 1.
    Step(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonScaleTest, StandsStillWhileGameTimeIsPaused)
{
    Time::SetTimeScale(0.0f);
    MouseDown(centre);
    Step(1.0f, 3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Time::SetTimeScale(1.0f);
    // The button is still held, so it starts growing now: 0.02 s at speed 5 adds 0.1.
    Step(0.02f);
    EXPECT_NEAR(Scale(), 1.1f, 1e-5f);
}
