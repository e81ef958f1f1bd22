#include "game/arena/Drawing/DrawingService.h"

#include "platform/di/Container.h"
#include "platform/reflect/Registry.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/CameraView.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/sdl/SdlFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using Roadix::DrawingInfo;
using Roadix::DrawingService;
using Roadix::DrawingWorker;

namespace {

std::shared_ptr<const Material> Flat(const char* name, Color color)
{
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = color;
    return m;
}

Matrix4x4 At(float x, float z, float size = 1.0f)
{
    // Flat on the ground, like a minimap mark.
    return Matrix4x4::TRS(Vector3(x, 0, z), Quaternion::Euler(90, 0, 0), Vector3(size, size, size));
}

Vector3 PositionOf(const DrawingInfo& info) { return info.Pair->Matrices[info.Index].MultiplyPoint3x4(Vector3::zero); }

} // namespace

TEST(DrawingWorkerTest, The601stMatrixOpensASecondListAndFreedRoomIsReusedFirst)
{
    DrawingWorker worker(std::make_shared<Mesh>(Mesh::Quad()), Flat("food", Color::red), 0);
    ASSERT_EQ(worker.pairList().size(), 1u);
    std::vector<DrawingInfo> handles(601);
    for (int i = 0; i < 601; ++i) worker.AddMatrix(handles[static_cast<std::size_t>(i)], At(static_cast<float>(i), 0));
    ASSERT_EQ(worker.pairList().size(), 2u);
    EXPECT_EQ(worker.pairList()[0]->Matrices.size(), 600u);
    EXPECT_EQ(worker.pairList()[1]->Matrices.size(), 1u);
    EXPECT_EQ(handles[600].Pair, worker.pairList()[1].get());
    EXPECT_EQ(handles[600].Index, 0);

    // Removing from the first list swaps its last entry into the gap and updates that handle.
    worker.RemoveMatrix(handles[10]);
    EXPECT_EQ(worker.pairList()[0]->Matrices.size(), 599u);
    EXPECT_EQ(handles[599].Index, 10);
    EXPECT_FLOAT_EQ(PositionOf(handles[599]).x, 599.0f);
    EXPECT_EQ(worker.pairList()[0]->Info[10], &handles[599]);

    // The first list has room again, so it takes the next one.
    DrawingInfo next;
    worker.AddMatrix(next, At(-1, 0));
    EXPECT_EQ(next.Pair, worker.pairList()[0].get());
    EXPECT_EQ(next.Index, 599);

    // The last entry of a list is just dropped.
    worker.RemoveMatrix(next);
    EXPECT_EQ(worker.pairList()[0]->Matrices.size(), 599u);
    EXPECT_EQ(handles[599].Index, 10);

    // Lists are never dropped, also when empty.
    worker.RemoveMatrix(handles[600]);
    EXPECT_EQ(worker.pairList().size(), 2u);
    EXPECT_TRUE(worker.pairList()[1]->Matrices.empty());

    // Every live handle still points at its own matrix.
    for (int i = 0; i < 600; ++i) {
        if (i == 10) continue;
        DrawingInfo& h = handles[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(PositionOf(h).x, static_cast<float>(i)) << i;
        h.SetMatrix(At(static_cast<float>(i), 5));
        EXPECT_FLOAT_EQ(PositionOf(h).z, 5.0f) << i;
    }
}

TEST(DrawingWorkerTest, ARemovedHandleIsStaleAndCannotRemoveAnotherInstance)
{
    Tests::LogCapture logs;
    DrawingWorker worker(std::make_shared<Mesh>(Mesh::Quad()), Flat("coin", Color::yellow), 0);
    DrawingInfo a, b;
    worker.AddMatrix(a, At(1, 0));
    worker.AddMatrix(b, At(2, 0));
    worker.RemoveMatrix(a);
    // a's slot now belongs to b, and a is empty.
    EXPECT_FALSE(a.IsSet());
    EXPECT_EQ(b.Index, 0);
    worker.RemoveMatrix(a);
    a.SetMatrix(At(9, 9));
    EXPECT_EQ(worker.pairList()[0]->Matrices.size(), 1u);
    EXPECT_FLOAT_EQ(PositionOf(b).x, 2.0f);
    worker.RemoveMatrix(b);
    EXPECT_TRUE(worker.pairList()[0]->Matrices.empty());
    b.SetMatrix(At(9, 9)); // removed: ignored
    EXPECT_TRUE(worker.pairList()[0]->Matrices.empty());

    // A handle that its pair does not list (a copy of a live one's place) removes nothing.
    DrawingInfo c, forged;
    worker.AddMatrix(c, At(3, 0));
    forged.Pair = c.Pair;
    forged.Index = c.Index;
    worker.RemoveMatrix(forged);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "removed or foreign"), 1);
    EXPECT_EQ(worker.pairList()[0]->Matrices.size(), 1u);
    // Filing a handle in use again would leave its first entry without an owner.
    worker.AddMatrix(c, At(4, 0));
    EXPECT_EQ(worker.pairList()[0]->Matrices.size(), 1u);
    EXPECT_FLOAT_EQ(PositionOf(c).x, 3.0f);
}

TEST(DrawingServiceTest, OneWorkerPerMaterialKeepsItsFirstMeshAndLayer)
{
    Tests::LogCapture logs;
    DrawingService service;
    auto quad = std::make_shared<Mesh>(Mesh::Quad());
    auto disc = std::make_shared<Mesh>(Mesh::Disc());
    auto body = Flat("body", Color::red);
    auto mark = Flat("mark", Color::white);
    EXPECT_EQ(service.GetWorker(body), nullptr);

    DrawingWorker& first = service.GetOrRegisterWorker(quad, body, 0);
    DrawingWorker& again = service.GetOrRegisterWorker(disc, body, 8);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.SharedMesh(), quad);
    EXPECT_EQ(first.layer, 0);
    DrawingWorker& minimap = service.GetOrRegisterWorker(quad, mark, 8);
    EXPECT_NE(&minimap, &first);
    EXPECT_EQ(service.GetWorker(mark), &minimap);
    EXPECT_EQ(service.workers().size(), 2u);

    // A second registration of a material is an error.
    EXPECT_EQ(&service.RegisterWorker(disc, body, 3), &first);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "already has a worker"), 1);
    EXPECT_EQ(service.workers().size(), 2u);
}

class DrawingServicePictureTest : public SdlTest {
protected:
    static constexpr int W = 320;
    static constexpr int H = 240;
    void SetUp() override
    {
        SdlTest::SetUp();
        window = std::make_unique<Window>(WindowOptions{.width = W, .height = H, .headless = true});
        top.position = Vector3(0, 10, 0);
        top.rotation = Quaternion::Euler(90, 0, 0);
        top.orthographic = true;
        top.orthographicSize = 6.0f; // 20 pixels a unit
    }
    void TearDown() override
    {
        window.reset();
        SdlTest::TearDown();
    }
    // Draws the service's lists as a frame seen from above; saved when ROADIX_PICTURES names a folder.
    Image Frame(const DrawingService& service, const char* name, std::uint32_t cullingMask = 0xFFFFFFFFu)
    {
        window->BeginFrame(Color::black);
        service.Draw();
        submitted = window->renderer().submittedTriangles();
        CameraView camera = top;
        camera.cullingMask = cullingMask;
        window->renderer().Render(camera);
        window->Present();
        if (const char* dir = std::getenv("ROADIX_PICTURES"))
            window->SaveScreenshot((std::filesystem::path(dir) / (std::string(name) + ".png")).string());
        return window->LastFrame();
    }
    std::array<int, 3> Pixel(const Image& image, Vector3 world) const
    {
        const Vector3 s = top.WorldToScreenPoint(world, W, H);
        const auto* p = image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<Window> window;
    CameraView top;
    int submitted = 0;
};

TEST_F(DrawingServicePictureTest, EveryListIsDrawnWhereItsMatricesSayOnItsLayer)
{
    DrawingService service;
    auto quad = std::make_shared<Mesh>(Mesh::Quad());
    DrawingWorker& food = service.GetOrRegisterWorker(quad, Flat("food", Color::red), 0);
    DrawingWorker& marks = service.GetOrRegisterWorker(quad, Flat("marks", Color::blue), 8);

    // A full list and one more: two instanced calls of one material.
    std::vector<DrawingInfo> items(601);
    for (int i = 0; i < 601; ++i) {
        const float x = -7.75f + static_cast<float>(i % 31) * 0.5f;
        const float z = -5.75f + static_cast<float>(i / 31) * 0.5f;
        food.AddMatrix(items[static_cast<std::size_t>(i)], At(x, z, 0.25f));
    }
    DrawingInfo mark;
    marks.AddMatrix(mark, At(7.0f, 5.0f, 1.0f));

    Image frame = Frame(service, "drawing_service_lists");
    EXPECT_EQ(submitted, 2 * 602);
    EXPECT_EQ(Pixel(frame, Vector3(-7.75f, 0, -5.75f)), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(frame, Vector3(-2.25f, 0, 3.75f)), (std::array<int, 3>{255, 0, 0})); // item 600 (second list)
    EXPECT_EQ(Pixel(frame, Vector3(7.0f, 0, 5.0f)), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Pixel(frame, Vector3(-7.5f, 0, 5.0f)), (std::array<int, 3>{0, 0, 0})); // nothing there
    EXPECT_EQ(Pixel(frame, Vector3(-7.5f, 0, -5.75f)), (std::array<int, 3>{0, 0, 0})); // gap between quads

    // A moved instance shows at its new place, a removed one is gone, and a camera that does
    // not see layer 8 does not see the mark.
    items[0].SetMatrix(At(-7.5f, 5.0f, 0.25f));
    food.RemoveMatrix(items[600]);
    frame = Frame(service, "drawing_service_changed", ~(1u << 8));
    EXPECT_EQ(submitted, 2 * 601);
    EXPECT_EQ(Pixel(frame, Vector3(-7.5f, 0, 5.0f)), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(frame, Vector3(-7.75f, 0, -5.75f)), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Pixel(frame, Vector3(-2.25f, 0, 3.75f)), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Pixel(frame, Vector3(7.0f, 0, 5.0f)), (std::array<int, 3>{0, 0, 0}));
}

TEST(DrawingServiceNoWindowTest, DrawingWithoutAWindowDoesNothing)
{
    DrawingService service;
    DrawingInfo item;
    service.GetOrRegisterWorker(std::make_shared<Mesh>(Mesh::Quad()), Flat("food", Color::red), 0).AddMatrix(item, At(0, 0));
    ASSERT_EQ(Window::Current(), nullptr);
    service.Tick();
}

TEST(DrawingServiceWiringTest, TheContainerMakesOneOnFirstRequestAndTicksIt)
{
    Reflect::Registry registry;
    DrawingService::RegisterType(registry);
    Di::Container container(registry);
    container.BindInterfacesAndSelfTo<DrawingService>().AsSingle();
    container.ResolveRoots();
    DrawingService& service = container.Resolve<DrawingService>();
    EXPECT_EQ(&service, &container.Resolve<DrawingService>());
    EXPECT_EQ(container.ResolveAll<Di::ITickable>().size(), 1u);
    container.Tick(); // no window: nothing to draw into, and no error
}
