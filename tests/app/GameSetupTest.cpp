#include "app/GameSetup.h"

#include "HalvornTools/CoreFixture.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class GameSetupTest : public Tests::CoreFixture {};

TEST_F(GameSetupTest, AFrameOfTheGameDrawsEachMeshOnceThroughEachCamera)
{
    Window window(WindowOptions{.width = 64, .height = 48, .headless = true});
    Roadix::SetUpGame(runtime());
    // The game's drawing passes over a known scene of the test's own (the game scene's objects
    // go with the load): one camera and one two-triangle quad in front of it.
    SceneManager::Register("known", [] {});
    SceneManager::LoadScene("known");
    Step();
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    cameraObject->tag = Camera::kMainCameraTag;
    cameraObject->AddComponent<Camera>();
    auto* quad = GameObject::Create("quad")->AddComponent<MeshRenderer>();
    quad->mesh = std::make_shared<Mesh>(Mesh::Quad());
    quad->material = std::make_shared<Material>();
    quad->material->color = Color::red;

    GameLoopOptions options;
    options.frames = 2;
    ASSERT_EQ(GameLoop::Run(runtime(), window, options), 0);
    EXPECT_EQ(window.renderer().frameStats().triangles, 2);
    const Image frame = window.LastFrame();
    EXPECT_EQ(frame.At(32, 24)[0], 255);
    EXPECT_EQ(frame.At(1, 1)[0], 0);

    // A second camera draws the quad once more, no more (a frame as the loop runs it).
    GameObject::Create("second")->AddComponent<Camera>()->transform()->SetPosition(Vector3(0, 0, -10));
    window.BeginFrame(Color::black);
    Step();
    window.Present();
    EXPECT_EQ(window.renderer().frameStats().triangles, 4);
}

} // namespace
