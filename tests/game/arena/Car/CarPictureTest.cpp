#include "CarDrawingFixture.h"

#include "game/arena/Car/CarPieces.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Image.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/sdl/SceneRendering.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Engine::Vector3;
using Roadix::Car;

class CarPictureTest : public Tests::CarDrawingFixture {
protected:
    struct Rgb {
        int r, g, b;
    };
    Rgb At(const Engine::Image& frame, Vector3 world) const
    {
        const Vector3 s = camera->WorldToScreenPoint(world);
        const auto* p = frame.At(static_cast<int>(s.x), frame.height - 1 - static_cast<int>(s.y));
        return p ? Rgb{p[0], p[1], p[2]} : Rgb{-1, -1, -1};
    }
    static bool IsBody(Rgb c) { return c.r > 120 && c.g < 40 && c.b < 40; }
    static bool IsGround(Rgb c) { return c.r == 20 && c.g == 20 && c.b == 30; }

    // One frame of the car through a main camera above and behind the point, written as a
    // picture (also to $ROADIX_PICTURE_DIR when set, to look at).
    // With whole, the pieces' renderers are drawn as well (the scene's own render pass).
    Engine::Image Shoot(Car& car, Vector3 target, const std::string& name, bool whole = false)
    {
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->tag = Engine::Camera::kMainCameraTag;
        camera = eye->AddComponent<Engine::Camera>();
        camera->cullingMask = ~(1u << Roadix::CarPieces::kMinimapLayer); // as the main camera: no minimap marks
        eye->transform()->SetPosition(target + Vector3(0, 30, -14));
        eye->transform()->SetRotation(Engine::Quaternion::LookRotation(target - eye->transform()->position()));
        view.visible = [this](Vector3 p) {
            const Vector3 v = camera->WorldToViewportPoint(p);
            return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
        };
        window->BeginFrame(Engine::Color(20 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1));
        car.UpdateDrawing();
        EXPECT_TRUE(car.canDraw);
        if (whole) Engine::SceneRendering::RenderAll(*window);
        else renderer().Render(camera->view());
        window->Present();
        Engine::Image frame = window->LastFrame();
        EXPECT_TRUE(Engine::PngWriter::Write(frame, (temp / name).string()));
        if (const char* dir = std::getenv("ROADIX_PICTURE_DIR"))
            Engine::PngWriter::Write(frame, (std::filesystem::path(dir) / name).string());
        return frame;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(CarPictureTest, TheBodyIsAStripThreeWidthsWideWithRoundClosedEndsSeenThroughTheCamera)
{
    // A car of 20 points running along +x from the origin, seen from above and behind.
    Car* car = SpawnDrawn(false, {0, 0, 0});
    car->immortalTime = 0;
    car->carSkin.materialBody = Roadix::CarBodyArt::BodyMaterial();
    GrowTo(*car, 20);
    const auto& path = car->GetPath();
    const Vector3 tail(path.front().x, path.front().y, path.front().z);
    const Vector3 head(path.back().x, path.back().y, path.back().z);
    car->Tail()->SetPosition(tail);
    car->Tail()->SetRotation(Engine::Quaternion::LookRotation(Vector3::right));

    const Vector3 middle = (tail + head) * 0.5f;
    const Engine::Image frame = Shoot(*car, middle, "car_body.png");
    // 19 strips of 4 triangles and a round cap of 6 at each closed end, in one batch.
    EXPECT_EQ(renderer().lastStats().triangles, 19 * 4 + 2 * Roadix::CarBodyArt::kCapSegments);
    EXPECT_EQ(renderer().lastStats().geometryCalls, 1);

    const float y = car->Offset() + 0.25f; // the strip's height above the path
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector3 mid((path[i].x + path[i + 1].x) * 0.5f, y, path[i].z);
        EXPECT_TRUE(IsBody(At(frame, mid))) << "strip " << i;
        EXPECT_TRUE(IsBody(At(frame, mid + Vector3(0, 0, 1.2f)))) << "strip " << i << " left";
        EXPECT_TRUE(IsBody(At(frame, mid - Vector3(0, 0, 1.2f)))) << "strip " << i << " right";
        EXPECT_TRUE(IsGround(At(frame, mid + Vector3(0, 0, 2.2f)))) << "beside strip " << i;
        EXPECT_TRUE(IsGround(At(frame, mid - Vector3(0, 0, 2.2f)))) << "beside strip " << i;
    }
    // Round caps: a unit beyond each end is body, two units beyond is not, nor is the corner
    // a square end would have had.
    const Vector3 up(0, y - tail.y, 0);
    EXPECT_TRUE(IsBody(At(frame, tail + up - Vector3(1, 0, 0))));
    EXPECT_TRUE(IsGround(At(frame, tail + up - Vector3(2, 0, 0))));
    EXPECT_TRUE(IsGround(At(frame, tail + up + Vector3(-1.3f, 0, 1.3f))));
    EXPECT_TRUE(IsBody(At(frame, head + up + Vector3(1, 0, 0))));
    EXPECT_TRUE(IsGround(At(frame, head + up + Vector3(2, 0, 0))));
    EXPECT_TRUE(IsGround(At(frame, head + up + Vector3(1.3f, 0, -1.3f))));
    // Well away from the car: the ground colour.
    EXPECT_TRUE(IsGround(At(frame, middle + Vector3(0, 0, 6))));
}

} // namespace

namespace {

TEST_F(CarPictureTest, ABentBodyHasNoGapsAtItsJoints)
{
    // A half turn: every fixed point turns the path by 20 degrees.
    Car* car = SpawnDrawn(false, {0, 0, 0});
    car->immortalTime = 0;
    car->carSkin.materialBody = Roadix::CarBodyArt::BodyMaterial();
    car->maxCarLength = 1e6f;
    float angle = 0;
    while (car->GetPath().size() < 11) {
        const Engine::Vector4 fixed = car->GetPath()[car->GetPath().size() - 2];
        const Vector3 dir = Engine::Quaternion::Euler(0, angle, 0) * Vector3::right;
        const Vector3 at = Vector3(fixed.x, 0, fixed.z) + dir * 2.5f;
        car->CheckForAddPoint(at);
        car->Head()->SetPosition(Vector3(at.x, car->Offset(), at.z));
        car->Head()->SetRotation(Engine::Quaternion::LookRotation(dir));
        angle -= 20;
    }
    const auto& path = car->GetPath();
    auto p = [&](std::size_t i) { return Vector3(path[i].x, car->Offset() + 0.25f, path[i].z); };
    car->Tail()->SetPosition(p(0));
    car->Tail()->SetRotation(Engine::Quaternion::LookRotation(p(1) - p(0)));
    Vector3 centre;
    for (std::size_t i = 0; i < path.size(); ++i) centre += p(i) / static_cast<float>(path.size());
    const Engine::Image frame = Shoot(*car, centre, "car_body_bent.png");

    // At every inner joint, 1.3 units out on either side along the bend's bisector is body
    // (the strips meet there without a wedge missing), 2.3 units out is ground.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vector3 a = (p(i) - p(i - 1)).normalized();
        const Vector3 b = (p(i + 1) - p(i)).normalized();
        const Vector3 across = (Vector3(a.z, 0, -a.x) + Vector3(b.z, 0, -b.x)).normalized();
        for (float side : {-1.0f, 1.0f}) {
            EXPECT_TRUE(IsBody(At(frame, p(i) + across * (1.3f * side)))) << "joint " << i << " side " << side;
            EXPECT_TRUE(IsGround(At(frame, p(i) + across * (2.3f * side)))) << "joint " << i << " side " << side;
        }
    }
}

} // namespace

namespace {

TEST_F(CarPictureTest, AWholeCarShowsItsPiecesOverItsBodyAndTheyGlowTogether)
{
    Car* car = SpawnDrawn(false, {0, 0, 0});
    car->carSkin.materialBody = Roadix::CarBodyArt::BodyMaterial();
    GrowTo(*car, 8);
    const auto& path = car->GetPath();
    const Vector3 tail(path.front().x, path.front().y, path.front().z);
    car->Tail()->SetPosition(tail);
    car->Tail()->SetRotation(Engine::Quaternion::LookRotation(Vector3::right));
    const Vector3 head = car->Head()->position();
    car->immortalTime = 0;
    const Engine::Image plain = Shoot(*car, (tail + head) * 0.5f, "car_whole.png", true);
    const int drawn = renderer().lastStats().triangles;
    EXPECT_GT(drawn, 7 * 4 + 2 * Roadix::CarBodyArt::kCapSegments); // the body and the pieces
    // The head's painted model: the reddest pixel around the head's place.
    const Vector3 headOnScreen = camera->WorldToScreenPoint(head);
    int bestX = 0, bestY = 0, bestRed = -1;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const int x = static_cast<int>(headOnScreen.x) + dx, y = plain.height - 1 - (static_cast<int>(headOnScreen.y) + dy);
            const auto* p = plain.At(x, y);
            if (p && p[0] - p[1] > bestRed) {
                bestRed = p[0] - p[1];
                bestX = x;
                bestY = y;
            }
        }
    auto pixel = [&](const Engine::Image& image) {
        const auto* p = image.At(bestX, bestY);
        return Rgb{p[0], p[1], p[2]};
    };
    const Rgb headPlain = pixel(plain);
    const Rgb bodyPlain = At(plain, Vector3(path[3].x, car->Offset() + 0.25f, path[3].z));
    EXPECT_TRUE(IsBody(bodyPlain));
    EXPECT_GT(headPlain.r, 100);
    EXPECT_FALSE(IsGround(headPlain));

    // At full glow the head and the body are both lighter.
    car->highlightValue = 10;
    car->ForceAcceleration = false;
    Engine::Object::Destroy(camera->gameObject());
    const Engine::Image lit = Shoot(*car, (tail + head) * 0.5f, "car_whole_glowing.png", true);
    const Rgb headLit = pixel(lit);
    const Rgb bodyLit = At(lit, Vector3(path[3].x, car->Offset() + 0.25f, path[3].z));
    EXPECT_GT(headLit.g, headPlain.g + 30);
    EXPECT_GT(bodyLit.g, bodyPlain.g + 30);
}

} // namespace
