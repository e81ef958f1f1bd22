/*
 * Checks the floating "+amount" text from spawn to destruction. Animate sets the label and badge,
 * picks a random angle and turns the text to face the main camera; each step then moves it in the
 * screen's plane, fades it and places the label at its projected position. The tests therefore
 * need a tagged main camera before a text is animated. One test looks at the rendered pixels, and
 * the last makes a text through the container's factory.
 */
#include "game/arena/Effects/IncomeText.h"

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace Engine;
using Roadix::IncomeText;

namespace {

// A main camera looking down at the origin from behind and above, like the follow camera.
class IncomeTextTest : public Tests::UIFixture {
protected:
    IncomeTextTest()
    {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = Camera::kMainCameraTag;
        object->transform()->SetPosition(Vector3(0, 30, -30));
        // From (0, 30, -30), a pitch of 45 degrees drops as far as it goes forward, so the view
        // axis meets the ground exactly at the origin.
        object->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
        camera = object->AddComponent<Camera>();
        camera->clearColor = Color::black;
        // A fixed seed makes the random flight angles the same on each run, so the check that two
        // texts differ cannot fail by chance.
        Random::Shared().SetSeed(17);
    }
    IncomeText* Spawn(Vector3 at)
    {
        GameObject* object = IncomeText::Template().Instantiate();
        object->transform()->SetPosition(at);
        return object->GetComponent<IncomeText>();
    }
    Vector3 LabelPosition(const IncomeText* t) const
    {
        return UI::RectTransform::Of(t->text->gameObject())->position();
    }
    Camera* camera = nullptr;
};

} // namespace

TEST_F(IncomeTextTest, ItFliesWithinEightyDegreesOfUpFadesAndIsGoneAfterSixTenths)
{
    IncomeText* a = Spawn(Vector3(0, 1.5f, 0));
    IncomeText* b = Spawn(Vector3(0, 1.5f, 0));
    a->Animate(12, true);
    b->Animate(12, false);
    EXPECT_EQ(a->text->text, "+12");
    EXPECT_TRUE(a->multiplierBadge->gameObject()->activeSelf());
    EXPECT_FALSE(b->multiplierBadge->gameObject()->activeSelf());
    EXPECT_NE(a->angle, b->angle);
    for (const IncomeText* t : {a, b}) {
        EXPECT_LE(std::abs(t->angle), 80.0f);
        // Facing the screen, the flight stays in the plane of the screen.
        EXPECT_NEAR(Quaternion::Angle(t->transform()->rotation(), camera->transform()->rotation()), 0.0f, 1e-3f);
    }

    // These references turn false once their object is destroyed, which a raw pointer could not
    // show. They are taken now because a must not be used after its flight ends.
    Ref<GameObject> aObject(a->gameObject());
    Ref<GameObject> label(a->text->gameObject());
    Ref<GameObject> badge(a->multiplierBadge->gameObject());
    const Vector3 start = a->transform()->position();
    Step(0.05f);
    // The label stands where the text's position projects.
    const Vector3 screen = camera->WorldToScreenPoint(a->transform()->position());
    EXPECT_NEAR(LabelPosition(a).x, screen.x, 1e-2f);
    EXPECT_NEAR(LabelPosition(a).y, screen.y, 1e-2f);
    // The flight's direction: the camera's up turned by the angle about the view axis.
    const Vector3 moved = a->transform()->position() - start;
    const Vector3 up = camera->transform()->rotation() * Vector3::up;
    const Vector3 forward = camera->transform()->rotation() * Vector3::forward;
    // No movement along the view axis means the text neither nears nor leaves the camera, so the
    // angle below can be measured in the screen's plane.
    EXPECT_NEAR(Vector3::Dot(moved, forward), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(up, moved, forward), a->angle, 0.05f);

    // One step is already done, so nine more make 10 * 0.05 = 0.5 s. The text is fully faded but
    // must still exist until 0.6 s.
    Step(0.05f, 9); // 0.5 s: invisible
    EXPECT_NEAR(a->text->color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(a->multiplierBadge->color.a, 0.0f, 1e-4f);
    EXPECT_TRUE(aObject);
    Step(0.05f, 2); // 0.6 s: destroyed, and its labels with it
    EXPECT_FALSE(aObject);
    EXPECT_FALSE(label);
    EXPECT_FALSE(badge);
}

TEST_F(IncomeTextTest, TheAmountIsDrawnOverTheWorldWhereTheFoodWas)
{
    OpenWindow();
    IncomeText* t = Spawn(Vector3(5, 1.5f, 2));
    t->Animate(25, true);
    t->Force = 0.5f; // hardly moves, so the picture is taken where it began
    // No fading, so the text is still bright when the frame is taken.
    t->fadeVelocity = 0.0f;
    const Image frame = DrawFrame();
    if (const char* dir = std::getenv("ROADIX_PICTURES"))
        window->SaveScreenshot((std::filesystem::path(dir) / "income_text.png").string());

    const Vector3 at = camera->WorldToScreenPoint(Vector3(5, 1.5f, 2));
    // Counts near-white pixels in a square of 2 * half + 1 a side; half = 20 covers 41 * 41 = 1681
    // pixels. All three channels must exceed 180, so the black background adds nothing.
    auto brightIn = [&](int cx, int cy, int half) {
        int count = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const auto p = Pixel(frame, x, y);
                count += p[0] > 180 && p[1] > 180 && p[2] > 180;
            }
        return count;
    };
    EXPECT_GT(brightIn(static_cast<int>(at.x), static_cast<int>(at.y), 20), 20);
    // A patch away from the text has to stay dark, which shows that the bright pixels above come
    // from the label and not from the whole picture.
    EXPECT_EQ(brightIn(100, 500, 40), 0);
}

TEST_F(IncomeTextTest, TheContainersFactoryMakesTextsUnderTheEffectsGroup)
{
    Di::Container container;
    container.BindFactory<IncomeText, IncomeText::Factory>()
        .FromComponentInNewPrefab(IncomeText::Template())
        .UnderTransformGroup("Effects");
    container.ResolveRoots();
    IncomeText* made = container.Resolve<IncomeText::Factory>().Create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent()->name(), "Effects");
    // Animate writes to this label, so the instance the factory made must have its own reference
    // set first.
    ASSERT_TRUE(made->text);
    made->Animate(3, false);
    EXPECT_EQ(made->text->text, "+3");
}
