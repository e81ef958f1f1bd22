/*
 * Exercises particle emission, motion, looping, hiding and copying, and then the drawing of live
 * particles through a headless window. Most simulation tests set up the system on an inactive
 * object, then either activate it, which plays the first burst, or call Play and Simulate by hand.
 * Emission and particle life are separate: a system can stop emitting and still count as playing
 * while particles remain. The drawing test needs video, the window and both rendering hooks in
 * place before it runs a frame between BeginFrame and Present.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Window.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

class ParticleSystemTest : public Tests::EngineFixture {
protected:
    // Pass active = false to set fields before the first burst; the burst uses the settings in
    // force when it is emitted.
    ParticleSystem* AddSystem(Vector3 position, bool active = true)
    {
        GameObject* object = GameObject::Create("sparks");
        object->transform()->SetPosition(position);
        object->SetActive(active);
        auto* system = object->AddComponent<ParticleSystem>();
        return system;
    }
};

TEST_F(ParticleSystemTest, ABurstStartsAtTheObjectAndFliesUnderGravityUntilItsLifetimeEnds)
{
    Random::Shared().SetSeed(7);
    ParticleSystem* system = AddSystem(Vector3(1, 2, 3), false);
    system->burstCount = 5;
    system->startSpeed = 0.0f;
    system->startVelocity = Vector3(2, 0, 0);
    system->gravity = Vector3(0, -10, 0);
    system->lifetime = 0.5f;
    // The duration is shorter than the lifetime, so the end of emission and the end of the
    // particles can be told apart.
    system->duration = 0.3f;
    system->gameObject()->SetActive(true);

    ASSERT_EQ(system->particleCount(), 5);
    EXPECT_TRUE(system->isPlaying());
    for (const auto& p : system->particles()) EXPECT_EQ(p.position, Vector3(1, 2, 3));

    system->Simulate(0.1f);
    // This refers into the system's own storage, so read it before the next Simulate, which may
    // move or remove particles.
    const auto& p = system->particles().front();
    // Semi-implicit Euler: velocity first, then position.
    EXPECT_NEAR(p.velocity.y, -1.0f, 1e-5f);
    EXPECT_NEAR(p.position.x, 1.2f, 1e-5f);
    // The velocity is already -1 when the position is updated: 2 - 1 * 0.1 = 1.9. Updating
    // position first would leave y at 2.
    EXPECT_NEAR(p.position.y, 1.9f, 1e-5f);

    system->Simulate(0.25f); // 0.35 s: the cycle is over, the particles still fly
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 5);
    system->Simulate(0.15f); // 0.5 s: their life is over
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsEveryCycleAndStopEndsIt)
{
    // Driven by hand: its object stays inactive, so no frame simulates it.
    ParticleSystem* system = AddSystem(Vector3::zero, false);
    system->burstCount = 3;
    system->lifetime = 10.0f;
    system->duration = 0.25f;
    system->looping = true;
    system->Play();
    EXPECT_EQ(system->particleCount(), 3);
    // 0.6 s crosses the cycle ends at 0.25 and 0.5 in a single call, so both bursts must be caught
    // up: 3 + 2 * 3 = 9.
    system->Simulate(0.6f); // two whole cycles have passed
    EXPECT_EQ(system->particleCount(), 9);
    system->Stop();
    // Four more cycle lengths pass without a burst. The particles, at most 1.6 s old with a
    // lifetime of 10, survive and keep the system playing until Stop(true) removes them.
    system->Simulate(1.0f);
    EXPECT_EQ(system->particleCount(), 9);
    EXPECT_TRUE(system->isPlaying());
    system->Stop(true);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ACycleOfNoLengthPlaysItsBurstOnce)
{
    ParticleSystem* system = AddSystem(Vector3::zero, false);
    // A looping cycle of zero length would restart without time moving on, so catching up on
    // cycles could never finish. The expected outcome is one burst and no further emission.
    system->duration = 0.0f;
    system->looping = true;
    system->burstCount = 2;
    system->Play();
    system->Simulate(0.1f);
    system->Simulate(0.1f);
    EXPECT_EQ(system->particleCount(), 2);
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(ParticleSystemTest, RunsOnScaledFrameTimeAndHidingClearsIt)
{
    ParticleSystem* system = AddSystem(Vector3::zero);
    system->lifetime = 0.5f;
    system->startSpeed = 0.0f;
    Step(0.1f);
    // Copied by value, since it is compared after more frames have run.
    const float age = system->particles().front().age;
    EXPECT_GT(age, 0.0f);

    Time::SetTimeScale(0.0f);
    Step(0.1f, 20);
    EXPECT_EQ(system->particles().front().age, age);
    // The time scale is global, so it is put back before the rest of this test and later ones
    // depend on frame time.
    Time::SetTimeScale(1.0f);

    system->gameObject()->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(ParticleSystem::enabledSystems().empty());
    // Shown again, it plays from the start.
    system->gameObject()->SetActive(true);
    EXPECT_EQ(system->particleCount(), system->burstCount);
}

// Brings up SDL video with its dummy driver, so drawing can be tested without a display.
class ParticleDrawingTest : public Tests::EngineFixture {
protected:
    ParticleDrawingTest()
    {
        // SDL reads this variable when video starts, so it has to be set before the call below.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = std::make_unique<Window>(WindowOptions{.width = 200, .height = 100, .headless = true});
        ParticleSystem::InstallRendering(runtime());
        SceneRendering::Install(runtime());
    }
    ~ParticleDrawingTest() override
    {
        // Members are destroyed after the destructor body, so without this reset the window would
        // outlive the video subsystem it was made with.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::unique_ptr<Window> window;
};

TEST_F(ParticleDrawingTest, LiveParticlesAreDrawnAsOneBatchFacingTheCamera)
{
    GameObject* cam = GameObject::Create("cam");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    cam->tag = Camera::kMainCameraTag;
    cam->AddComponent<Camera>();

    GameObject* object = GameObject::Create("sparks");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    // With no speed the particles stay at the origin, straight ahead of the camera, and with
    // fading off the centre pixel keeps full red.
    system->startSpeed = 0.0f;
    system->startSize = 4.0f;
    system->fadeOut = false;
    system->startColor = Color::red;
    system->burstCount = 4;
    object->SetActive(true);

    window->BeginFrame(Color::black);
    Step();
    window->Present();
    // Four particles at two triangles each make 8, and one geometry call shows they were batched.
    EXPECT_EQ(window->renderer().lastStats().triangles, 8);
    EXPECT_EQ(window->renderer().lastStats().geometryCalls, 1);
    Image frame = window->LastFrame();
    EXPECT_EQ(frame.At(100, 50)[0], 255);

    system->Stop(true);
    window->BeginFrame(Color::black);
    Step();
    window->Present();
    EXPECT_EQ(window->renderer().lastStats().triangles, 0);
}

} // namespace

namespace {

TEST_F(ParticleSystemTest, ACopyStartsFreshWithTheSameSettings)
{
    ParticleSystem* system = AddSystem(Vector3::zero, false);
    system->burstCount = 3;
    system->lifetime = 5.0f;
    system->gameObject()->SetActive(true);
    // Emit adds to the live particles, 3 + 4 = 7, so the copy's count of 3 cannot be mistaken for
    // carried-over ones.
    system->Emit(4);
    ASSERT_EQ(system->particleCount(), 7);
    auto* copy = Object::Instantiate(system);
    EXPECT_EQ(copy->burstCount, 3);
    EXPECT_EQ(copy->lifetime, 5.0f);
    EXPECT_EQ(copy->particleCount(), 3); // its own first burst only
}

} // namespace
