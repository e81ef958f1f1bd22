#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Camera/PlayerCamera.h"

#include "game/arena/Car/ICar.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using namespace Roadix;

namespace {

// A car as the camera sees it: a scene component with a position.
class StandInCar : public Behaviour, public ICar {
public:
    bool IsMe() const override { return true; }
    void SetIsMe(bool) override {}
    void IncLength(float) override {}
    void Die(ICar*) override {}
    Vector3 GetPosition() const override { return transform()->position(); }
    void CancelBonusBooster(IBonusExecutor*) override {}
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The main camera, looking down at 60 degrees, with the arena's settings.
class PlayerCameraTest : public Tests::UIFixture {
protected:
    PlayerCameraTest() : UIFixture(1280, 720)
    {
        // A fixed seed gives the same wander points on every run, so checks that two points differ
        // cannot fail by chance now and then.
        Random::Shared().SetSeed(5);
        settings = Settings::CreateSceneObject();
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = Camera::kMainCameraTag;
        object->transform()->SetRotation(Quaternion::Euler(60, 0, 0));
        object->AddComponent<Camera>();
        object->SetActive(false); // woken once its settings are in, as the container does
        camera = object->AddComponent<PlayerCamera>();
        camera->settings = Ref<Settings>(settings);
        object->SetActive(true);
    }
    StandInCar* Car(Vector3 at)
    {
        GameObject* object = GameObject::Create("Car");
        object->transform()->SetPosition(at);
        return object->AddComponent<StandInCar>();
    }
    // The expected view direction, worked out apart from the camera: about (0, -0.87, 0.5), so 50
    // units back from the origin is about (0, 43.3, -25).
    Vector3 Forward() const { return Quaternion::Euler(60, 0, 0) * Vector3::forward; }

    Settings* settings = nullptr;
    PlayerCamera* camera = nullptr;
};

} // namespace

TEST_F(PlayerCameraTest, TheDistanceGrowsWithTheEasedZoomTheMultiplierAndThePhysicalZoom)
{
    EXPECT_EQ(PlayerCamera::instance().Get(), camera);
    ExpectNear(camera->direction, Forward());
    ExpectNear(camera->transform()->position(), -Forward() * 50.0f); // ground point at the origin

    // With following off, the stepped frame only supplies the 0.25 s, and the zoom eases in the
    // CalcPosition calls below.
    camera->isFollow = false;
    camera->zoom = 2.0f; // a car of width factor 2
    Step(0.25f);
    // Eased at 2 per second: each position of a quarter-second frame moves it by 0.5.
    ExpectNear(camera->CalcPosition(Vector3(10, 0, 10)), Vector3(10, 0, 10) - Forward() * 75.0f);
    // CalcPosition is not a plain read: each call eases currentZoom, so the same point gives 50 *
    // 1.5 = 75 first and 50 * 2 = 100 now.
    ExpectNear(camera->CalcPosition(Vector3(10, 0, 10)), Vector3(10, 0, 10) - Forward() * 100.0f);
    EXPECT_FLOAT_EQ(camera->currentZoom, 2.0f);
    camera->zoom = 1.0f;
    camera->ForceRecalc(); // no easing
    EXPECT_FLOAT_EQ(camera->currentZoom, 1.0f);

    struct Case {
        float zoom, multiplier, physical, distance;
    };
    // The distance is 50 * zoom * multiplier / physical; the last case gives 50 * 3 * 2 / 4 = 75.
    for (const Case c : {Case{1, 1, 1, 50}, Case{2, 1, 1, 100}, Case{1, 2, 1, 100}, Case{1, 1, 2, 25}, Case{3, 2, 4, 75}}) {
        camera->zoom = c.zoom;
        // Without this, CalcPosition would still be easing from the previous case's zoom.
        camera->ForceRecalc();
        camera->zoomMultiplier = c.multiplier;
        settings->generalSettings->cameraPhysicallyZoom = c.physical;
        EXPECT_NEAR(camera->CalcPosition(Vector3::zero).magnitude(), c.distance, 1e-3f)
            << c.zoom << " " << c.multiplier << " " << c.physical;
    }
}

TEST_F(PlayerCameraTest, AFollowedCarIsChasedAnEighthOfTheGapPerFrameUntilItIsGone)
{
    StandInCar* car = Car(Vector3(80, 0, 0));
    camera->FollowToCar(car);
    EXPECT_EQ(camera->TargetCar(), car);
    Step();
    // The gap of 80 gives a move of 10; the next frame's gap of 70 gives 8.75, which leads to
    // 18.75.
    ExpectNear(camera->currentPos, Vector3(10, 0, 0));
    Step();
    ExpectNear(camera->currentPos, Vector3(10 + 70 * 0.125f, 0, 0));
    ExpectNear(camera->transform()->position(), camera->currentPos - Forward() * 50.0f);

    // The car is destroyed: the camera heads for the last wander point at the wander speed.
    camera->targetPos = Vector3(0, 0, 0);
    // TargetCar() turns null once the car's object is destroyed, with no call to the camera.
    // isCarFollow stays true, so the flag alone does not tell that there is a car to chase.
    Object::DestroyImmediate(car->gameObject());
    EXPECT_EQ(camera->TargetCar(), nullptr);
    const Vector3 before = camera->currentPos;
    Step(0.5f);
    // The wander speed of 0.1 units per second makes 0.05 in this frame; an eighth of the gap
    // would be over 2.
    EXPECT_NEAR((before - camera->currentPos).magnitude(), 0.1f * 0.5f, 1e-4f);
    EXPECT_TRUE(camera->isCarFollow);
}

TEST_F(PlayerCameraTest, WanderingPicksANewSpotEveryFiveSecondsUntilACarIsFollowed)
{
    // Width and length differ so that swapped axes would show. Each counts to both sides of the
    // origin: x runs from -40 to 40, z from -20 to 20.
    settings->mapSettings->mapWidth = 40;
    settings->mapSettings->mapLength = 20;
    camera->FollowToRandomTarget();
    EXPECT_FALSE(camera->isCarFollow);
    const Vector3 first = camera->targetPos;
    EXPECT_LE(std::abs(first.x), 40.0f);
    EXPECT_LE(std::abs(first.z), 20.0f);
    EXPECT_EQ(first.y, 0.0f);

    Step(1.0f, 4);
    EXPECT_EQ(camera->targetPos, first);
    // Moving toward it at 0.1 units per second.
    EXPECT_NEAR(camera->currentPos.magnitude(), 0.4f, 1e-3f);
    // Six seconds in all, past the five-second mark.
    Step(1.0f, 2);
    const Vector3 second = camera->targetPos;
    EXPECT_NE(second, first);
    // One frame longer than the interval, so a new spot is due wherever the timer stood.
    Step(5.5f);
    EXPECT_NE(camera->targetPos, second);

    // Following a car stops the wandering.
    StandInCar* car = Car(Vector3(5, 0, 5));
    camera->FollowToCar(car);
    const Vector3 last = camera->targetPos;
    // These 12 s would bring new spots if the wandering went on.
    Step(6.0f, 2);
    EXPECT_EQ(camera->targetPos, last);
    EXPECT_TRUE(camera->isCarFollow);
}

TEST_F(PlayerCameraTest, TheScreenIsCappedAtTenEightyLinesAndTheLowModeUsesSevenTwenty)
{
    struct Case {
        int width, height;
        bool fullHd;
        int wantWidth, wantHeight;
    };
    // The cap goes by height and keeps the aspect ratio: 1440 lines to 1080 is a factor of 0.75,
    // which takes 2560 to 1920 and 3040 to 2280. A screen of 1080 lines or fewer is not enlarged.
    for (const Case c : {Case{2560, 1440, true, 1920, 1080}, Case{1280, 720, true, 1280, 720},
                         Case{1920, 1080, true, 1920, 1080}, Case{2560, 1440, false, 1280, 720},
                         Case{3040, 1440, true, 2280, 1080}}) {
        // Set anew for each case, because SetCameraResolution changes the very size it starts
        // from.
        Screen::SetSizeWithoutWindow(c.width, c.height);
        camera->SetCameraResolution(c.fullHd);
        EXPECT_EQ(Screen::width(), c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::height(), c.wantHeight) << c.width << "x" << c.height;
    }
}

TEST_F(PlayerCameraTest, APointIsInViewWhenItsViewportPositionIsInsideEvenBehindTheCamera)
{
    camera->isFollow = false;
    // A point on the view axis has no sideways offset, so dividing by its depth gives the centre
    // of the view whether the depth is positive or negative.
    const Vector3 eye = camera->transform()->position();
    EXPECT_TRUE(camera->PointInFrustum(Vector3::zero));
    EXPECT_FALSE(camera->PointInFrustum(Vector3(500, 0, 0)));
    // Straight behind the camera projects onto the centre: counted as visible.
    EXPECT_TRUE(camera->PointInFrustum(eye - Forward() * 10.0f));
}

TEST_F(PlayerCameraTest, ADeadCarLeavesAMarkForTenSeconds)
{
    GameObject* panel = GameObject::Create("MiniMap");
    auto* minimap = panel->AddComponent<MiniMap>();
    StandInCar* car = Car(Vector3(12, 0.05f, -30));
    MinimapDeadCarMarker* mark = minimap->CreateDeadCarMarker(car);
    ASSERT_NE(mark, nullptr);
    ExpectNear(mark->transform()->position(), Vector3(12, 2.0f, -30)); // its own height kept
    EXPECT_EQ(mark->transform()->parent()->name(), MiniMap::kMarkersGroup);
    // A Ref turns false once its object is destroyed, whereas the plain pointer to the mark would
    // dangle.
    Ref<GameObject> alive(mark->gameObject());
    Step(1.0f);
    // Ten frames of 1 s must leave the mark in place; the 1.5 s after them must remove it.
    Step(1.0f, 9);
    EXPECT_TRUE(alive);
    Step(1.5f);
    EXPECT_FALSE(alive);

    minimap->Hide();
    EXPECT_FALSE(panel->activeSelf());
    minimap->Show();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PlayerCameraTest, TheContainersMarkFactoryMakesTheMarksUnderTheirGroup)
{
    Di::Container container;
    container.BindFactory<MinimapDeadCarMarker, MinimapDeadCarMarker::Factory>()
        .FromComponentInNewPrefab(MinimapDeadCarMarker::Template())
        .UnderTransformGroup(MiniMap::kMarkersGroup);
    // Bindings are completed before the container makes the MiniMap, so that the mark factory is
    // there to be injected.
    container.ResolveRoots();
    auto* minimap = container.InstantiateComponentOnNewGameObject<MiniMap>("MiniMap");
    MinimapDeadCarMarker* mark = minimap->CreateDeadCarMarker(Car(Vector3(-4, 0, 7)));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform()->parent()->name(), MiniMap::kMarkersGroup);
    ExpectNear(mark->transform()->position(), Vector3(-4, 2.0f, 7));
    // The layer sits on the mark's child, and a camera's culling mask shows or hides the mark by
    // it.
    EXPECT_EQ(mark->transform()->GetChild(0)->gameObject()->layer, MinimapDeadCarMarker::kLayer);
}

TEST_F(PlayerCameraTest, TheMinimapPanelShowsWhatTheMinimapCameraSeesFromAbove)
{
    OpenWindow();
    // Kept in a named variable so that the token lives past DrawFrame.
    [[maybe_unused]] const EventToken drawing = SceneRendering::Install(runtime());
    camera->GetComponent<Camera>()->clearColor = Color::black;
    // The marks are for the minimap only.
    camera->GetComponent<Camera>()->cullingMask = ~(1u << MinimapDeadCarMarker::kLayer);
    Camera* top = MiniMap::CreateCamera(100.0f);
    MiniMap* minimap = MiniMap::Create(root(), top, 200.0f);
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(top->targetTexture);

    // A green floor over the whole map and a dead-car mark at its centre.
    GameObject* floor = GameObject::Create("Floor");
    // Scaled to 200, the floor reaches 100 to each side of the origin; the turn about x lays it
    // flat under the minimap camera.
    floor->transform()->SetLocalScale(Vector3(200, 200, 1));
    floor->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* renderer = floor->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(Mesh::Quad());
    renderer->material = std::make_shared<Material>();
    renderer->material->color = Color::green;
    // The background queue is drawn first, so the floor does not cover the mark.
    renderer->material->renderQueue = Material::kBackgroundQueue;
    minimap->CreateDeadCarMarker(Car(Vector3(0, 0, 0)));

    const Image frame = DrawFrame();
    // With ROADIX_PICTURES naming a directory, the picture is also saved there to look at; the
    // checks do not depend on it.
    if (const char* dir = std::getenv("ROADIX_PICTURES"))
        window->SaveScreenshot((std::filesystem::path(dir) / "minimap.png").string());
    // The panel is 200 pixels square, 16 from the right edge (12 plus its 4-pixel frame) and
    // 80 from the top (under the play and pause button).
    const int right = width() - 16;
    // Rows count upward from the bottom. In the 1280 by 720 window the panel's top right corner is
    // at (1264, 640) and its centre at (1164, 540).
    const int topEdge = height() - 80;
    const auto centre = Pixel(frame, right - 100, topEdge - 100);
    // The main camera leaves out the marks' layer, so red here must have come through the minimap
    // camera's texture.
    EXPECT_GT(centre[0], 200); // the red mark
    EXPECT_LT(centre[1], 60);
    const auto corner = Pixel(frame, right - 20, topEdge - 20);
    EXPECT_LT(corner[0], 60); // the floor
    EXPECT_GT(corner[1], 200);
}
