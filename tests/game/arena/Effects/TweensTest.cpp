#include "game/arena/Effects/PressButtonTween.h"
#include "game/arena/Effects/TweenShaking.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using Roadix::PressButtonTween;
using Roadix::TweenShaking;

namespace {

class ArenaTweensTest : public Tests::UIFixture {};

float Scale(const Transform* t) { return t->localScale().x; }
float Tilt(const Transform* t) { return std::remainder(t->localEulerAngles().z, 360.0f); }

} // namespace

TEST_F(ArenaTweensTest, APressSnapsInTheFirstTenthAndReturnsByTheEnd)
{
    UI::Image* button = UI::DefaultControls::CreateImage("Button", root(), Vector2(100, 40), Color::white);
    auto* press = button->gameObject()->AddComponent<PressButtonTween>();
    press->tgt = Ref<Transform>(button->transform());
    press->tgtGraphics = Ref<UI::Graphic>(button);
    press->tgtScale = 1.2f;
    press->duration = 1.0f;
    press->tgtColor = Color::green;
    Step();

    press->PlayOnce();
    EXPECT_TRUE(press->enabled);
    const float dt = 0.05f;
    Step(0.1f); // fully pressed
    EXPECT_NEAR(Scale(button->transform()), 1.2f, 1e-3f);
    EXPECT_NEAR(button->color.r, 0.0f, 1e-3f);
    EXPECT_NEAR(button->color.g, 1.0f, 1e-3f);
    Step(0.45f); // 0.55 s: half way back
    EXPECT_NEAR(Scale(button->transform()), 1.1f, 1e-3f);
    EXPECT_NEAR(button->color.r, 0.5f, 1e-3f);
    Step(0.5f); // past 1 s: back to rest, and stopped
    EXPECT_FALSE(press->enabled);
    EXPECT_NEAR(Scale(button->transform()), 1.0f, 1e-5f);
    EXPECT_EQ(button->color, Color::white);
    Step(dt, 5);
    EXPECT_NEAR(Scale(button->transform()), 1.0f, 1e-5f);

    // Pressing while already running does not restart it.
    press->PlayOnce();
    Step(dt, 4);
    const float elapsed = press->elapsed();
    press->PlayOnce();
    EXPECT_FLOAT_EQ(press->elapsed(), elapsed);
}

TEST_F(ArenaTweensTest, AShakeRunsTwoCyclesRestsForTheCooldownAndShakesAgain)
{
    GameObject* view = UI::DefaultControls::CreateUIObject("Chest", root());
    auto* shake = view->AddComponent<TweenShaking>();
    shake->tgt = Ref<Transform>(view->transform());
    shake->tgtScale = 1.1f;
    shake->duration = 1.0f;
    shake->cooldown = 2.0f;
    Step();
    shake->PlayLooped();

    const float peakTilt = 5.0f * std::cos(6.5f);
    // Quarter seconds: at 0.5 s and 1.5 s the ping-pong peaks.
    struct Sample {
        int frame; // after this many quarter seconds
        float scale;
        float tilt;
    };
    const Sample samples[] = {
        {2, 1.1f, peakTilt},  // 0.5 s
        {4, 1.0f, 0.0f},      // 1 s: the middle of the two cycles
        {6, 1.1f, peakTilt},  // 1.5 s
        {8, 1.0f, 0.0f},      // 2 s: rest begins
        {12, 1.0f, 0.0f},     // 3 s
        {16, 1.0f, 0.0f},     // 4 s: still resting
        {17, 1.0f, 0.0f},     // 4.25 s: restarted, at rest pose
        {19, 1.1f, peakTilt}, // 0.5 s into the second shake
    };
    int frame = 0;
    for (const Sample& s : samples) {
        while (frame < s.frame) {
            Step(0.25f);
            ++frame;
        }
        SCOPED_TRACE(s.frame);
        EXPECT_NEAR(Scale(view->transform()), s.scale, 1e-3f);
        EXPECT_NEAR(Tilt(view->transform()), s.tilt, 1e-2f);
    }
    EXPECT_NEAR(shake->elapsed(), 0.5f, 1e-4f);
    EXPECT_TRUE(shake->enabled);
}
