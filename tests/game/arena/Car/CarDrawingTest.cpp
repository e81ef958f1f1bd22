/*
 * Checks how a car's body is drawn: how a long path is split into draw calls, which properties
 * each call carries, when a car off screen is left out, and how the glow changes over time. The
 * tests grow a straight path, draw either directly or through a frame, and read the calls kept by
 * the recording shader. Because those calls pile up, a test clears them before the draw it wants
 * to examine. The glow tests read the car's values after each step and compare them with the
 * settings.
 */
#include "CarDrawingFixture.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;
using Engine::Vector4;
using Roadix::Car;

class CarDrawingTest : public Tests::CarDrawingFixture {};

// Builds the form in which the end points reach the shader: the given height in y and 0 in w.
Vector4 Ground(Vector3 p, float y) { return Vector4(p.x, y, p.z, 0); }

TEST_F(CarDrawingTest, LongBodiesAreDrawnIn500PointBatchesThatShareTheirSeamPoint)
{
    struct Batch {
        std::size_t start;
        std::size_t count;
    };
    struct Case {
        std::size_t points;
        std::vector<Batch> batches;
    };
    // A batch of n points draws n - 1 sections, so the next one must start on the last point of
    // the one before or a section would be missing. With 501 points, the first takes 0 to 499 and
    // the second 499 and 500. With 1000, the third starts at 499 + 499 = 998.
    const Case cases[] = {
        {2, {{0, 2}}},
        {499, {{0, 499}}},
        {500, {{0, 500}}},
        {501, {{0, 500}, {499, 2}}},
        {999, {{0, 500}, {499, 500}}},
        {1000, {{0, 500}, {499, 500}, {998, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Car* car = SpawnDrawn(false, {0, 0, 0});
        GrowTo(*car, c.points);
        ASSERT_EQ(car->GetPath().size(), c.points);
        const auto& path = car->GetPath();
        const float y = car->Offset();
        // The outer neighbours of the whole body lie one forward vector behind the tail and one
        // ahead of the head.
        const Vector4 back = Ground(car->Tail()->position() - car->Tail()->forward(), y);
        const Vector4 front = Ground(car->Head()->position() + car->Head()->forward(), y);

        shader->calls.clear();
        renderer().ClearDrawList();
        car->DrawBody();
        ASSERT_EQ(shader->calls.size(), c.batches.size());
        EXPECT_EQ(renderer().submittedDrawCalls(), static_cast<int>(c.batches.size())); // one instanced call each
        for (std::size_t k = 0; k < c.batches.size(); ++k) {
            SCOPED_TRACE(k);
            const auto& call = shader->calls[k];
            const Batch& b = c.batches[k];
            const bool first = k == 0;
            const bool last = k + 1 == c.batches.size();
            // One instance per section between two points.
            EXPECT_EQ(call.instances, static_cast<int>(b.count) - 1);
            ASSERT_EQ(call.coords.size(), b.count);
            EXPECT_EQ(call.coordsCount, static_cast<float>(b.count));
            EXPECT_EQ(call.coords.front(), path[b.start]);
            EXPECT_EQ(call.coords.back(), path[b.start + b.count - 1]);
            // At a seam, the neighbour is the real path point just outside the batch, so the body
            // can bend there without a visible break. For 501 points, the first batch has
            // path[500] as its front point and the second has path[498] as its back point.
            EXPECT_EQ(call.backPoint, first ? back : path[b.start - 1]);
            // The close flags mark the true ends of the body, so a seam carries 0. A body that
            // fits one batch has both set.
            EXPECT_EQ(call.backIsClose, first ? 1 : 0);
            EXPECT_EQ(call.frontPoint, last ? front : path[b.start + b.count]);
            EXPECT_EQ(call.frontIsClose, last ? 1 : 0);
            // The length of the batch's own last section: for a grown path, 2 at a seam and 0.5 at
            // the head.
            EXPECT_NEAR(call.moveOffset, Vector4::Distance(call.coords[b.count - 1], call.coords[b.count - 2]), 1e-5);
            EXPECT_EQ(call.backPoint.w, 0);
        }
        // Removed at once, as no frame is stepped between the cases.
        Engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(CarDrawingTest, TheBlockIsFilledInItsOrderAndOldStyleSkinsDrawTwoSubMeshes)
{
    Car* car = SpawnDrawn(false, {0, 0, 0});
    GrowTo(*car, 6);
    car->DrawBody();
    ASSERT_EQ(shader->calls.size(), 1u);
    // The list is compared in order, so setting the same properties in another sequence fails too.
    EXPECT_EQ(shader->calls[0].names,
              (std::vector<std::string>{"_MainTex", "_Color", "_Scale", "_Highlighting", "_BackPoint", "_BackIsClose",
                                        "_FrontPoint", "_FrontIsClose", "_Coords", "_CoordsCount", "_MoveOffset"}));
    EXPECT_TRUE(shader->calls[0].textured); // the generated paint of texture 0

    // Old style: the coloured material on sub-mesh 0, then the body material on sub-mesh 1; no
    // texture of the skin's list.
    auto colored = std::make_shared<Engine::Material>(*bodyMaterial);
    colored->name = "Colored";
    car->carSkin.newVersion = false;
    car->carSkin.materialBodyCoolored = colored;
    car->carSkin.materialCount = 2;
    shader->calls.clear();
    car->DrawBody();
    ASSERT_EQ(shader->calls.size(), 2u);
    EXPECT_EQ(shader->calls[0].material, "Colored");
    EXPECT_EQ(shader->calls[1].material, "Recorded body");
    // The old style leaves out the texture, so the colour comes first.
    EXPECT_EQ(shader->calls[0].names.front(), "_Color");
    for (const auto& call : shader->calls) EXPECT_EQ(call.instances, 5);
    // With a single material, the second sub-mesh is not drawn.
    car->carSkin.materialCount = 1;
    shader->calls.clear();
    car->DrawBody();
    EXPECT_EQ(shader->calls.size(), 1u);

    // A texture index past the skin's list: drawn untextured, said once.
    car->carSkin.newVersion = true;
    car->activeSkinTexture = 3;
    shader->calls.clear();
    car->DrawBody();
    car->DrawBody();
    ASSERT_EQ(shader->calls.size(), 2u);
    EXPECT_FALSE(shader->calls[0].textured);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Warning, "has no texture"), 1);
}

TEST_F(CarDrawingTest, TheVisibilityTestAsksTheEndsAndEveryThirdPointAndDrawAllCarsSkipsIt)
{
    Car* car = SpawnDrawn(false, {0, 0, 0});
    GrowTo(*car, 12);
    const auto& path = car->GetPath();
    // Turns an asked point back into its path index by exact comparison. A point that is not on
    // the path gives -1, which makes the list comparison fail.
    auto index = [&](Vector3 p) {
        for (std::size_t i = 0; i < path.size(); ++i)
            if (Vector3(path[i].x, path[i].y, path[i].z) == p) return static_cast<int>(i);
        return -1;
    };
    // Reads and empties the list in one go, so each check sees the questions of its own test run
    // only.
    auto asked = [&] {
        std::vector<int> indices;
        for (Vector3 p : view.asked) indices.push_back(index(p));
        view.asked.clear();
        return indices;
    };

    // With nothing visible the test cannot stop early, so the full list of points shows. For 12
    // points, the steps of three from index 2 end at 11, which is the head.
    view.visible = [](Vector3) { return false; };
    car->CalcNeedToDraw();
    EXPECT_FALSE(car->canDraw);
    EXPECT_EQ(asked(), (std::vector<int>{0, 2, 5, 8, 11}));

    // The first point seen stops the test.
    const Vector3 p5(path[5].x, path[5].y, path[5].z);
    // Only point 5 is visible, so 8 and 11 must not be asked.
    view.visible = [p5](Vector3 p) { return p == p5; };
    car->CalcNeedToDraw();
    EXPECT_TRUE(car->canDraw);
    EXPECT_EQ(asked(), (std::vector<int>{0, 2, 5}));
    const Vector3 head(path[11].x, path[11].y, path[11].z);
    // The head is the last point asked, so this covers the car of which nothing but the head is in
    // view.
    view.visible = [head](Vector3 p) { return p == head; };
    car->CalcNeedToDraw();
    EXPECT_TRUE(car->canDraw);

    // Off screen: the frame's step draws nothing, unless every car is to be drawn.
    view.visible = [](Vector3) { return false; };
    settings->optimizationSettings->stopAllMotions = true; // keep the path as it is
    shader->calls.clear();
    Step();
    EXPECT_TRUE(shader->calls.empty());
    EXPECT_FALSE(car->canDraw);
    settings->optimizationSettings->drawAllCars = true;
    // The earlier questions have to go, since the check below wants to see none at all.
    view.asked.clear();
    Step();
    EXPECT_EQ(shader->calls.size(), 1u);
    EXPECT_TRUE(car->canDraw);
    EXPECT_TRUE(view.asked.empty());
}

// The glow of a car that accelerates for a while, then stops.
struct GlowCase {
    bool isMe;
    float rise; // per second
};

// Runs the test below once for the player's car and once for a computer's, which glow at different
// rates.
class CarGlowTest : public Tests::CarDrawingFixture, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(CarGlowTest, TheGlowRisesToItsPeakBlinksAboveItAndFallsAtOneAndAHalfTimesTheRise)
{
    const GlowCase c = GetParam();
    Car* car = SpawnDrawn(c.isMe, {0, 0, 0}, 200);
    GrowTo(*car, 40, Vector3::forward);
    car->immortalTime = 0;
    car->ForceAcceleration = true;
    const Roadix::CarSettings& s = *settings->carSettings;
    const float dt = 1.0f / 50;

    Step(dt);
    // Per frame of 1/50 second the player's glow gains 20 / 50 = 0.4 and a computer's 4 / 50 =
    // 0.08. A second frame shows that the gain stays the same.
    EXPECT_NEAR(car->highlightValue, c.rise * dt, 1e-4);
    float before = car->highlightValue;
    Step(dt);
    EXPECT_NEAR(car->highlightValue - before, c.rise * dt, 1e-4);

    // Up to the peak, then it blinks between the peak and peak + blink value.
    const int toPeak = static_cast<int>(std::ceil(s.HighlightValue / (c.rise * dt))) + 2;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < toPeak + 100; ++i) {
        Step(dt);
        if (i > toPeak) {
            low = std::min(low, car->highlightValue);
            high = std::max(high, car->highlightValue);
        }
    }
    EXPECT_GE(low, s.HighlightValue - 1e-4);
    EXPECT_LE(high, s.HighlightValue + s.highlightBlinkSpeed * s.highlightBlinkValue + 1e-4);
    // Without this, a glow that stands still at its peak would pass the two bounds above.
    EXPECT_GT(high - low, 1.0f);
    EXPECT_GT(car->highlightTime, 0);

    // Stopped: down by 1.5 x the rise per frame, to 0 and no further.
    car->ForceAcceleration = false;
    // Set by hand so that the fall starts from a known value: one frame takes the player's car to
    // 3 - 0.6 = 2.4 and a computer's to 3 - 0.12 = 2.88.
    car->highlightValue = 3;
    Step(dt);
    EXPECT_EQ(car->highlightTime, 0);
    EXPECT_NEAR(car->highlightValue, 3 - 1.5f * c.rise * dt, 1e-4);
    before = car->highlightValue;
    Step(dt);
    EXPECT_NEAR(before - car->highlightValue, 1.5f * c.rise * dt, 1e-4);
    // Enough even for the slower car, which could lose 200 * 0.12 = 24 in this time. The exact 0
    // shows that the value is held there and does not go negative.
    Step(dt, 200);
    EXPECT_EQ(car->highlightValue, 0);
}

// The two rates are the expected rise per second. The function at the end names each run by who
// drives.
INSTANTIATE_TEST_SUITE_P(PlayerAndComputer, CarGlowTest,
                         ::testing::Values(GlowCase{true, 20.0f}, GlowCase{false, 4.0f}),
                         [](const auto& info) { return info.param.isMe ? std::string("Player") : std::string("Computer"); });

TEST_F(CarDrawingTest, TheImmortalBlinkShowsOverTheAccelerationGlowOnTheBodyAndThePieces)
{
    Car* car = SpawnDrawn(true, {0, 0, 0}, 200);
    GrowTo(*car, 40, Vector3::forward);
    // The tail and head materials painted at spawn take the glow, through the pieces' shader.
    ASSERT_EQ(car->highlightMaterials.size(), 2u);
    const auto* tailRenderer = car->Tail()->gameObject()->GetComponentInChildren<Engine::MeshRenderer>(true);
    ASSERT_NE(tailRenderer, nullptr);
    // Compares the pointers: the renderer must use the very material the glow is written to, or
    // the piece would not light up.
    EXPECT_EQ(tailRenderer->material, car->highlightMaterials[0]);
    EXPECT_EQ(car->highlightMaterials[0]->color, Engine::Color::red);
    for (const auto& m : car->highlightMaterials) EXPECT_NE(m->shader, nullptr);
    const std::shared_ptr<Engine::Material> pieceMaterial = car->highlightMaterials[1];
    car->ForceAcceleration = true;
    ASSERT_TRUE(car->IsImmortal());
    const Roadix::CarSettings& s = *settings->carSettings;
    float blinkLow = 1e9f, blinkHigh = -1e9f;
    // 60 frames of 1/60 make one second, well inside the 5 seconds of immortality a car starts
    // with.
    for (int i = 0; i < 60; ++i) {
        shader->calls.clear();
        Step(1.0f / 60);
        ASSERT_TRUE(car->IsImmortal());
        // Works out the blink from the clock: PingPong runs from 0 to 1 and back, and SmoothStep
        // turns that into 0 up to the immortal value. It must be read after the Step, because the
        // car used the time of that same frame.
        const float expected = Engine::Mathf::SmoothStep(
            0.0f, s.immortalHighligthValue,
            Engine::Mathf::PingPong(Engine::Time::time() * s.immortalHighligthBlinkSpeed, 1.0f));
        EXPECT_NEAR(car->HighlightValue(), expected, 1e-5);
        EXPECT_NEAR(pieceMaterial->properties.GetFloat("_Highlighting", -1), expected, 1e-5);
        ASSERT_EQ(shader->calls.size(), 1u);
        EXPECT_NEAR(shader->calls[0].highlighting, expected, 1e-5);
        blinkLow = std::min(blinkLow, expected);
        blinkHigh = std::max(blinkHigh, expected);
    }
    EXPECT_LT(blinkLow, 0.2f); // it blinks, whatever the acceleration glow is meanwhile
    EXPECT_GT(blinkHigh, 1.8f);
    // The acceleration glow went on underneath and shows again once immortality ends.
    EXPECT_GT(car->highlightValue, 4.0f);
    car->immortalTime = 0;
    // The pieces' material gets its glow during a frame, so without this step it would still hold
    // the last blink value.
    Step(1.0f / 60);
    EXPECT_EQ(car->HighlightValue(), car->highlightValue);
    EXPECT_GE(pieceMaterial->properties.GetFloat("_Highlighting"), s.HighlightValue);

    // The glow washes the pieces' paint toward white as it does the body's.
    Engine::Mesh point;
    point.vertices = {Vector3::zero};
    std::vector<Engine::ShadedVertex> lit(1);
    const Engine::Matrix4x4 at = Engine::Matrix4x4::identity;
    // Calls the pieces' shader directly with one vertex and one matrix, the smallest draw that
    // yields a colour to check.
    pieceMaterial->shader->Shade(Engine::ShaderDraw{point, *pieceMaterial, pieceMaterial->properties, std::span(&at, 1)}, lit);
    EXPECT_EQ(lit[0].color.r, 1.0f);
    // Pure red has no green, so green above 0.3 can come only from the wash toward white, while
    // red is already at its full 1.
    EXPECT_GT(lit[0].color.g, 0.3f);
    EXPECT_EQ(lit[0].color, Roadix::CarBodyShader::Glow(Engine::Color::red, car->HighlightValue()));
}

} // namespace
