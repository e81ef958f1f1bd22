/*
 * Draws small scenes into a headless window under SDL's dummy video driver, then reads pixels and
 * triangle counts back to check how cameras and mesh renderers work together. The fixture opens
 * the window and installs the camera pass on the runtime. The tests add cameras and quads, and
 * those that draw go through Frame(), which puts the engine's Step() between the window's begin
 * and present. Pixels are probed at the centre, where the quad lies, and near a corner, which it
 * does not reach.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

// The 2:1 shape is what makes aspect() come out as 2.0 below, and it puts the screen centre at
// (100, 50).
constexpr int W = 200;
constexpr int H = 100;

class SceneRenderingTest : public Tests::EngineFixture {
protected:
    SceneRenderingTest()
    {
        // SDL reads the driver name when video starts, so it has to be set before the init call.
        // The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = std::make_unique<Window>(WindowOptions{.width = W, .height = H, .headless = true});
        SceneRendering::Install(runtime());
    }
    ~SceneRenderingTest() override
    {
        // The window must close while SDL video is still up. Left to ordinary member destruction,
        // it would go only after this body, when the subsystem had already been quit.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Camera* AddCamera(const std::string& name, Vector3 position, Vector3 euler)
    {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object->AddComponent<Camera>();
    }

    // The scale widens x and y alone, as the quad is flat. Mesh and material are made anew on each
    // call, so recolouring one quad leaves the others as they were.
    MeshRenderer* AddQuad(Vector3 position, Color color, float scale = 1.0f)
    {
        GameObject* object = GameObject::Create("quad");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(Vector3(scale, scale, 1.0f));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = std::make_shared<Mesh>(Mesh::Quad());
        renderer->material = std::make_shared<Material>();
        renderer->material->color = color;
        return renderer;
    }

    // One frame as the window loop runs it.
    Image Frame()
    {
        // The camera pass draws during Step(), so the clear has to come before it and Present()
        // after it. LastFrame() then returns the finished picture.
        window->BeginFrame(Color::black);
        Step();
        window->Present();
        return window->LastFrame();
    }

    // Image rows count from the top while the tests give y from the bottom, so the row is flipped:
    // with a height of 100, yFromBottom 2 reads row 97.
    static int Red(const Image& image, int x, int yFromBottom) { return image.At(x, image.height - 1 - yFromBottom)[0]; }
    static int Blue(const Image& image, int x, int yFromBottom) { return image.At(x, image.height - 1 - yFromBottom)[2]; }

    std::unique_ptr<Window> window;
};

} // namespace

TEST_F(SceneRenderingTest, MainCameraIsTheFirstEnabledOneTaggedSo)
{
    Camera* side = AddCamera("side", Vector3::zero, Vector3::zero);
    // The one camera present is enabled but carries no tag, and that is not enough to make it the
    // main one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = AddCamera("main", Vector3::zero, Vector3::zero);
    main->gameObject()->tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCamerasCount(), 2);

    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::main(), main);

    // The immediate form is needed because the next line looks for the camera without a frame in
    // between. The remaining camera is untagged, so there is no main one.
    Object::DestroyImmediate(main->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the side camera is left to count by now, and deactivating its object takes it out too.
    side->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(SceneRenderingTest, CameraProjectsFromItsTransformOntoTheScreen)
{
    Camera* camera = AddCamera("cam", Vector3(4, 10, -6), Vector3(40, 30, 0));
    const CameraView view = camera->view();
    EXPECT_EQ(view.position, Vector3(4, 10, -6));
    EXPECT_TRUE(view.rotation == Quaternion::Euler(40, 30, 0));
    // A point straight ahead must land on the screen centre whatever the camera's position and
    // rotation. Its z is the distance in front of the camera, here 12, which ScreenToWorldPoint
    // needs to find the way back.
    const Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 12.0f;
    const Vector3 screen = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, W / 2.0f, 1e-3f);
    EXPECT_NEAR(screen.y, H / 2.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 12.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), W);
    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(Vector3::Distance(back, ahead), 0.0f, 1e-3f);
}

TEST_F(SceneRenderingTest, TheRenderPhaseDrawsMeshRenderersThroughEveryCamera)
{
    AddCamera("cam", Vector3(0, 0, -10), Vector3::zero)->gameObject()->tag = Camera::kMainCameraTag;
    MeshRenderer* quad = AddQuad(Vector3::zero, Color::red, 2.0f);

    Image frame = Frame();
    EXPECT_EQ(Red(frame, W / 2, H / 2), 255);
    EXPECT_EQ(Red(frame, 2, 2), 0);

    // Hidden objects and disabled renderers are not drawn.
    quad->gameObject()->SetActive(false);
    frame = Frame();
    EXPECT_EQ(Red(frame, W / 2, H / 2), 0);
    // The object is shown again before its renderer is disabled, so the second black centre can be
    // due to the renderer alone.
    quad->gameObject()->SetActive(true);
    quad->SetEnabled(false);
    frame = Frame();
    EXPECT_EQ(Red(frame, W / 2, H / 2), 0);
}

TEST_F(SceneRenderingTest, LayersOutsideTheCullingMaskAreSkipped)
{
    Camera* camera = AddCamera("cam", Vector3(0, 0, -10), Vector3::zero);
    MeshRenderer* quad = AddQuad(Vector3::zero, Color::red, 2.0f);
    quad->gameObject()->layer = 8;
    // The mask holds one bit per layer. This value has every bit set but bit 8, which hides the
    // quad on layer 8; the later 1u << 8 has that bit alone and shows it.
    camera->cullingMask = ~(1u << 8);
    EXPECT_EQ(Red(Frame(), W / 2, H / 2), 0);
    camera->cullingMask = 1u << 8;
    EXPECT_EQ(Red(Frame(), W / 2, H / 2), 255);
}

TEST_F(SceneRenderingTest, AMinimapCameraFillsItsTargetWhileTheMainCameraFillsTheWindow)
{
    auto minimap = Texture::CreateRenderTarget(*window, 32, 32);
    Camera* main = AddCamera("main", Vector3(0, 0, -10), Vector3::zero);
    main->depth = 0;
    // Placed 20 units up and pitched by 90 degrees, this camera looks straight down on the quad at
    // the origin.
    Camera* top = AddCamera("minimap", Vector3(0, 20, 0), Vector3(90, 0, 0));
    top->depth = -1;
    top->orthographic = true;
    top->orthographicSize = 10.0f;
    top->targetTexture = minimap;
    top->clearColor = Color::blue;
    AddQuad(Vector3::zero, Color::red, 2.0f);

    const Image frame = Frame();
    EXPECT_EQ(Red(frame, W / 2, H / 2), 255);
    EXPECT_EQ(Blue(frame, 2, 2), 0); // the window is not cleared by the minimap camera
    // Seen edge-on from above, the upright quad is a line; the rest of the target is cleared.
    const Image map = window->ReadPixels(minimap.get());
    ASSERT_EQ(map.width, 32);
    // Pixel (1, 1) is near a corner, well away from the line through the middle, so it shows the
    // blue clear colour.
    EXPECT_EQ(map.At(1, 1)[2], 255);
}

TEST_F(SceneRenderingTest, InstallingTheCameraPassAgainDrawsEachMeshOnce)
{
    AddCamera("cam", Vector3(0, 0, -10), Vector3::zero);
    AddQuad(Vector3::zero, Color::red, 2.0f);
    // The fixture's constructor has already installed the pass, so this is a repeated call, and so
    // is the next one.
    const EventToken first = SceneRendering::Install(runtime());
    EXPECT_EQ(SceneRendering::Install(runtime()), first);
    EXPECT_TRUE(SceneRendering::IsInstalled(runtime()));

    Frame();
    // A quad is two triangles. A pass hooked in twice would draw it twice and count 4.
    EXPECT_EQ(window->renderer().frameStats().triangles, 2);

    // Removed, it draws nothing until installed again.
    ASSERT_TRUE(runtime().RemoveRenderHook(first));
    EXPECT_FALSE(SceneRendering::IsInstalled(runtime()));
    Frame();
    // The statistics cover one frame, so the 2 from the earlier frame does not linger here.
    EXPECT_EQ(window->renderer().frameStats().triangles, 0);
    SceneRendering::Install(runtime());
    Frame();
    EXPECT_EQ(window->renderer().frameStats().triangles, 2);
}
