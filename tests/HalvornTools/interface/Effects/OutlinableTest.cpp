/*
 * Builds red boxes, gives them green outline shells and checks the result at three levels: the
 * on/off state of the outline objects, the geometry and caching of the shell mesh, and the pixels
 * of a rendered frame. The base fixture makes the boxes and resets the shared OutlinableSettings
 * instance around each test, since cached meshes and loaded values live there and would leak into
 * the next one. A derived fixture adds a headless window so that colours can be read back. The
 * last test loads the settings from a JSON file in the temporary folder.
 */
#include "HalvornTools/interface/Effects/Outlinable.h"
#include "HalvornTools/interface/Effects/OutlinableSettings.h"
#include "HalvornTools/interface/Effects/OutlineBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Window.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace HalvornTools::Outline;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class OutlinableTest : public Tests::EngineFixture {
protected:
    // Runs after the engine fixture's constructor, and the matching reset runs before its
    // destructor, so both resets happen while the engine fixture exists.
    OutlinableTest() { OutlinableSettings::ResetInstance(); }
    ~OutlinableTest() override { OutlinableSettings::ResetInstance(); }

    static std::shared_ptr<Engine::Material> GreenMaterial()
    {
        auto material = std::make_shared<Engine::Material>();
        material->color = Engine::Color::green;
        return material;
    }

    // The returned component belongs to its GameObject, so callers must not delete it. Each box
    // gets its own material, and the renderer has its mesh and colour before the Outlinable is
    // added. Red against the green outline lets the drawing test tell the two apart by colour
    // channel.
    Outlinable* NewBox(Vector3 size = Vector3::one, Engine::Color color = Engine::Color::red)
    {
        GameObject* object = GameObject::Create("box");
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->mesh = std::make_shared<Engine::Mesh>(Engine::Mesh::Box(size));
        renderer->material = std::make_shared<Engine::Material>();
        renderer->material->color = color;
        return object->AddComponent<Outlinable>();
    }
};

TEST_F(OutlinableTest, OutlinedFollowsTheFirstOutlineObjectAndSwitchesThemAll)
{
    Outlinable* empty = NewBox();
    // With no outline objects there is nothing to switch, so the state reads false even after
    // SetOutlined(true): it is derived from the objects, not stored as a flag.
    EXPECT_FALSE(empty->outlined());
    empty->SetOutlined(true);
    EXPECT_FALSE(empty->outlined());

    Outlinable* outlinable = NewBox();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* over = GameObject::Create("over");
    outlinable->outlinables = {a, b};
    outlinable->cloneOverOutlinables = {over};
    outlinable->SetOutlined(false);
    EXPECT_FALSE(a->activeSelf() || b->activeSelf() || over->activeSelf());
    outlinable->SetOutlined(true);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf() && over->activeSelf());
    EXPECT_TRUE(outlinable->outlined());
    // Objects b and over are still active here, yet the answer turns false, because the state is
    // read from the first entry of outlinables.
    a->SetActive(false);
    EXPECT_FALSE(outlinable->outlined());
    Engine::Object::DestroyImmediate(b);
    outlinable->SetOutlined(true); // a gone object is skipped
    EXPECT_TRUE(outlinable->outlined());
}

TEST_F(OutlinableTest, TheBuiltOutlineIsAWeldedShellOneQueueBeforeTheMesh)
{
    Outlinable* outlinable = NewBox();
    outlinable->outlineMat = GreenMaterial();
    // The return value matches the number of outline objects made, here one for the single mesh.
    // The new object is a child of the box and starts switched off.
    EXPECT_EQ(OutlineBuilder::Build(*outlinable, 0.1f), 1);
    ASSERT_EQ(outlinable->outlinables.size(), 1u);
    GameObject* outline = outlinable->outlinables[0].Get();
    EXPECT_EQ(outline->transform()->parent(), outlinable->transform());
    EXPECT_FALSE(outlinable->outlined());

    auto* renderer = outline->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->material->color, Engine::Color::green);
    EXPECT_EQ(renderer->material->renderQueue, Engine::Material::kGeometryQueue - 1);
    const Engine::Mesh& source = *outlinable->GetComponent<Engine::MeshRenderer>()->mesh;
    const Engine::Mesh& shell = *renderer->mesh;
    ASSERT_EQ(shell.vertices.size(), source.vertices.size());
    EXPECT_EQ(shell.triangles, source.triangles);
    for (std::size_t i = 0; i < shell.vertices.size(); ++i) {
        // The box spans -0.5 to 0.5, so each coordinate must grow in size. That holds when a
        // corner moves along the combined direction of its three faces: 0.1 / sqrt(3) is about
        // 0.058 per axis, giving about 0.558. Moving along one face's normal would leave two axes
        // at 0.5.
        for (int axis = 0; axis < 3; ++axis) EXPECT_GT(std::fabs(shell.vertices[i][axis]), 0.5f);
        EXPECT_NEAR(Vector3::Distance(shell.vertices[i], source.vertices[i]), 0.1f, 1e-5f);
        // Corners shared by several faces move as one: the shell has no cracks.
        for (std::size_t j = 0; j < i; ++j) {
            if (source.vertices[i] == source.vertices[j]) {
                EXPECT_EQ(shell.vertices[i], shell.vertices[j]);
            }
        }
    }
}

TEST_F(OutlinableTest, WithoutWeldingTheCornersTearApartAndMeshesAreCached)
{
    const Engine::Mesh box = Engine::Mesh::Box();
    // No two vertices can lie within a negative distance, so even coincident corners are not
    // welded and each follows its own face.
    const Engine::Mesh torn = OutlineBuilder::BuildOutlineMesh(box, 0.1f, -1.0f);
    int split = 0;
    // Counts pairs that share a position in the box but not in the outline; starting j below i
    // visits each pair once.
    for (std::size_t i = 0; i < box.vertices.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            split += box.vertices[i] == box.vertices[j] && !(torn.vertices[i] == torn.vertices[j]);
    EXPECT_GT(split, 0);

    // The same mesh, width and weld distance give the same cached mesh, while a new width gives
    // another. That makes two entries in the settings, for 0.1 and 0.2; the direct
    // BuildOutlineMesh call above adds none. The count relies on the fixture's reset.
    auto first = OutlineBuilder::CachedOutlineMesh(box, 0.1f, 0.01f);
    EXPECT_EQ(OutlineBuilder::CachedOutlineMesh(box, 0.1f, 0.01f), first);
    EXPECT_NE(OutlineBuilder::CachedOutlineMesh(box, 0.2f, 0.01f), first);
    EXPECT_EQ(OutlinableSettings::instance().outlinables.size(), 2u);
}

class OutlineDrawingTest : public OutlinableTest {
protected:
    OutlineDrawingTest()
    {
        // SDL picks its video driver when the video subsystem starts, so the variable must be set
        // first. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = std::make_unique<Engine::Window>(Engine::WindowOptions{.width = 200, .height = 100, .headless = true});
        Engine::SceneRendering::Install(runtime());
    }
    ~OutlineDrawingTest() override
    {
        // Members are destroyed after the destructor's body, so without this reset the window
        // would outlive the video subsystem that it uses.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The step must run between BeginFrame, which clears to black, and Present, so that what the
    // scene draws lands in the frame that LastFrame returns.
    Engine::Image Frame()
    {
        window->BeginFrame(Engine::Color::black);
        Step();
        window->Present();
        return window->LastFrame();
    }
    static const std::uint8_t* Pixel(const Engine::Image& image, int x, int yFromBottom)
    {
        // Image rows count from the top, so the y is flipped: 50 from the bottom of a 100 pixel
        // image is row 49.
        return image.At(x, image.height - 1 - yFromBottom);
    }
    std::unique_ptr<Engine::Window> window;
};

TEST_F(OutlineDrawingTest, TheOutlineShowsAsARimAroundTheMesh)
{
    GameObject* cam = GameObject::Create("cam");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<Engine::Camera>();
    Outlinable* outlinable = NewBox(Vector3(2, 2, 2));
    outlinable->outlineMat = GreenMaterial();
    // Each corner moves 0.5 along its diagonal, about 0.289 per axis, so the shell's half width
    // grows from 1 to about 1.289.
    OutlineBuilder::Build(*outlinable, 0.5f);

    // The box's edge is about 9.6 pixels from the centre; the corners move out diagonally, so
    // the rim reaches about 12.8.
    Engine::Image frame = Frame();
    // Build leaves the outline off, so the spot 11 pixels right of the centre is still background.
    // Once switched on, the same spot falls between the box's edge and the rim's edge and turns
    // green, while 20 pixels out stays outside both.
    EXPECT_EQ(Pixel(frame, 111, 50)[1], 0);
    outlinable->SetOutlined(true);
    frame = Frame();
    EXPECT_EQ(Pixel(frame, 100, 50)[0], 255); // the box covers the shell
    EXPECT_EQ(Pixel(frame, 100, 50)[1], 0);
    EXPECT_EQ(Pixel(frame, 111, 50)[1], 255);
    EXPECT_EQ(Pixel(frame, 111, 50)[0], 0);
    EXPECT_EQ(Pixel(frame, 120, 50)[1], 0);
}

} // namespace

namespace {

TEST_F(OutlinableTest, SettingsLoadFromTheirResourceAndLiveOutsideASubFolder)
{
    const auto folder = temp / "resources";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the settings are read.
    std::ofstream(folder / "OutlinableSettings.json")
        << R"({"$type": "HalvornTools.Outline.OutlinableSettings", "weldDist": 0.05, "layerAbovePostEffects": 9,
              "outlinables": [{"hash": 42, "weld": 0.5}]})";
    Engine::Resources::SetDirectory(folder);
    // Drops any instance made earlier, so that the next instance() call loads from the directory
    // just set.
    OutlinableSettings::ResetInstance();
    const OutlinableSettings& settings = OutlinableSettings::instance();
    EXPECT_FLOAT_EQ(settings.weldDist, 0.05f);
    EXPECT_EQ(settings.layerAbovePostEffects, 9);
    ASSERT_EQ(settings.outlinables.size(), 1u);
    EXPECT_EQ(settings.outlinables[0].hash, 42);
    EXPECT_FLOAT_EQ(settings.outlinables[0].weld, 0.5f);
    EXPECT_EQ(settings.SubFolder(), std::optional<std::string>(""));
}

} // namespace
