/*
 * Joins a car, a joystick and a follow camera by hand, without a container, and checks steering
 * from mouse event to movement. The stick's direction turns the car, and a second touch doubles
 * its speed. The test drags the stick, then holds space, then lifts the mouse, measuring heading
 * and distance per frame along the way.
 */
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Input/Joystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Roadix;

namespace {

// The player's car wired to the real stick and follow camera, as the scene wires them.
class JoystickSteersTheCarTest : public Tests::UIFixture {
protected:
    JoystickSteersTheCarTest()
    {
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Random::Shared().SetSeed(3);
        settings = Settings::CreateSceneObject();
        engine = std::make_unique<CollisionEngine>(*settings);
        joystick = Joystick::Create(root(), 100.0f);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = Camera::kMainCameraTag;
        // Pitched down but not turned sideways, so the camera's right is world +x and a stick
        // pushed right should give a heading of 90 degrees.
        cameraObject->transform()->SetRotation(Quaternion::Euler(60, 0, 0));
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<PlayerCamera>();
        camera->settings = Ref<Settings>(settings);
        car = GameObject::Create("Car 0")->AddComponent<Car>();
        car->Construct(nullptr, *settings, joystick, nullptr, nullptr, *engine, nullptr, nullptr, camera);
        car->InitCar(CarSkinInfo::DefaultSkin(), Color::red, 0, Vector3::zero, 10, "Player", true);
        camera->FollowToCar(car);
        Step();
    }
    ~JoystickSteersTheCarTest() override { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }
    void TearDown() override
    {
        // The car was constructed with a reference to this collision engine, so the base clean-up
        // runs first, while the engine still exists.
        UIFixture::TearDown();
        engine.reset();
    }
    // Degrees clockwise from +z as seen from above: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    static float Heading(Vector3 v) { return std::atan2(v.x, v.z) * 57.2957795f; }

    Settings* settings = nullptr;
    std::unique_ptr<CollisionEngine> engine;
    Joystick* joystick = nullptr;
    PlayerCamera* camera = nullptr;
    Car* car = nullptr;
};

} // namespace

TEST_F(JoystickSteersTheCarTest, TheStickTurnsTheCarAndASecondTouchMakesItFaster)
{
    // Zoom at spawn is taken at once.
    EXPECT_FLOAT_EQ(camera->zoom, 1.0f);
    EXPECT_FLOAT_EQ(camera->currentZoom, 1.0f);

    // Stick straight right: the car turns toward world +x.
    MouseDown(Vector2(400, 300));
    // This first move passes the drag threshold and places the base at x 420, so the next one
    // leaves the knob 60 to the right, within the range of 100.
    MouseMove(Vector2(420, 300));
    MouseMove(Vector2(480, 300));
    ASSERT_TRUE(joystick->active);
    // The car turns over time rather than at once, so it gets many frames to settle on the
    // heading.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_NEAR(Heading(car->GetDirection()), 90.0f, 1.0f);

    // Space held: acceleration, so the car covers more ground per frame.
    auto distanceInOneFrame = [&] {
        const Vector3 before = car->GetPosition();
        Frame();
        return (car->GetPosition() - before).magnitude();
    };
    const float normal = distanceInOneFrame();
    SDL_Event space{};
    space.type = SDL_KEYDOWN;
    space.key.keysym.sym = SDLK_SPACE;
    space.key.keysym.scancode = SDL_SCANCODE_SPACE;
    Frame({space});
    ASSERT_TRUE(joystick->AccelerateRequested());
    EXPECT_NEAR(distanceInOneFrame(), normal * 2.0f, 1e-3f);

    // The steering finger lifts: no acceleration once one touch is left, and no steering.
    MouseUp(Vector2(480, 300));
    // The lifted pointer still counts in the frame of its release, so one more frame is needed
    // before space is the only touch left.
    Frame();
    EXPECT_FALSE(joystick->AccelerateRequested());
    EXPECT_EQ(joystick->GetDir(), Vector2::zero);
    EXPECT_NEAR(distanceInOneFrame(), normal, 1e-3f);
}
