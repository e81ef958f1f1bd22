/*
 * Renders small scenes in a headless 320 by 240 window and checks chosen pixels and the renderer's
 * counts. A test begins a frame, submits meshes, renders them through a camera, adds screen
 * drawing if needed, presents, and reads the frame back. The fixture wraps the last steps in one
 * helper; tests that need the counts, the saved file or a second camera call them one by one.
 * Coordinates are from the bottom-left throughout, as the pixel helper turns them into image rows.
 */
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include "PngTestReader.h"
#include "SdlFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

using namespace Engine;

namespace {

constexpr int W = 320;
constexpr int H = 240;

// The -1 that At gives for a pixel outside the image matches no colour, so a wrong coordinate
// fails the test instead of passing as black.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c)
    {
        return out << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};

// Pixel at (x, y) counted from the bottom-left, as the engine counts.
Rgb At(const Image& image, int x, int yFromBottom)
{
    const auto* p = image.At(x, image.height - 1 - yFromBottom);
    return p ? Rgb{p[0], p[1], p[2]} : Rgb{-1, -1, -1};
}

// Pure colours keep the comparisons exact, with no rounding to allow for.
constexpr Rgb kClear{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// No texture is set, so a mesh drawn with it shows exactly this colour.
Material Flat(Color color, int queue = Material::kGeometryQueue)
{
    Material m;
    m.color = color;
    m.renderQueue = queue;
    return m;
}

// A camera at the origin looking along +z.
CameraView Ahead()
{
    CameraView camera;
    camera.fieldOfView = 60.0f;
    return camera;
}

class RendererTest : public SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        window = std::make_unique<Window>(WindowOptions{.width = W, .height = H, .headless = true});
    }
    void TearDown() override
    {
        // The window goes first, while what the base class set up is still there.
        window.reset();
        SdlTest::TearDown();
    }
    // Submit the draws before calling this: Render uses what was submitted, and LastFrame returns
    // what Present finished.
    Image Frame(const CameraView& camera)
    {
        window->renderer().Render(camera);
        window->Present();
        return window->LastFrame();
    }
    std::unique_ptr<Window> window;
};

} // namespace

TEST_F(RendererTest, AHeadlessFrameWithATriangleIsSavedAndReadBack)
{
    window->BeginFrame(Color::black);
    Mesh triangle;
    // At distance 5 a 60 degree view shows about 2.9 units above and below the centre. The
    // triangle therefore covers the middle of the screen but stays well clear of the corners
    // tested below.
    triangle.vertices = {{-2, -1.5f, 0}, {0, 2, 0}, {2, -1.5f, 0}};
    triangle.triangles = {0, 1, 2};
    window->renderer().DrawMesh(triangle, Matrix4x4::TRS(Vector3(0, 0, 5), Quaternion::identity, Vector3::one),
                                Flat(Color::green));
    window->renderer().Render(Ahead());
    window->Present();

    const auto path = std::filesystem::temp_directory_path() / ("roadix_frame_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(window->SaveScreenshot(path.string()));
    std::string error;
    const auto picture = ReadStoredPng(path.string(), &error);
    // Stops here on failure, because the checks that follow dereference the picture.
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, W);
    ASSERT_EQ(picture->height, H);
    EXPECT_EQ(At(*picture, W / 2, H / 2), kGreen); // inside the triangle
    EXPECT_EQ(At(*picture, 2, H - 3), kClear);      // top-left corner, outside
    EXPECT_EQ(At(*picture, W - 3, H - 3), kClear);
    // A cleared corner must be opaque too, or the saved picture would show through where nothing
    // was drawn.
    EXPECT_EQ(picture->At(0, 0)[3], 255);
    std::filesystem::remove(path);

    // The same frame as BMP, read back by SDL.
    const auto bmp = std::filesystem::temp_directory_path() / ("roadix_frame_" + std::to_string(::getpid()) + ".bmp");
    // The file extension alone selects the format; the call is the same as for the PNG.
    ASSERT_TRUE(window->SaveScreenshot(bmp.string()));
    SDL_Surface* loaded = SDL_LoadBMP(bmp.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, W);
    // SDL_LoadBMP hands the surface to the caller, who has to free it.
    SDL_FreeSurface(loaded);
    std::filesystem::remove(bmp);
}

TEST_F(RendererTest, NearerTrianglesCoverFartherOnesWhateverTheSubmissionOrder)
{
    const Mesh quad = Mesh::Quad(2.0f);
    const Matrix4x4 near = Matrix4x4::TRS(Vector3(0, 0, 4), Quaternion::identity, Vector3::one);
    // Four times the scale at twice the distance looks twice as large, so the far quad surrounds
    // the near one and would hide it if drawn last.
    const Matrix4x4 far = Matrix4x4::TRS(Vector3(0, 0, 8), Quaternion::identity, Vector3(4, 4, 1));
    // With one order alone, a renderer that simply paints in order of submission could pass by
    // luck.
    for (bool nearFirst : {true, false}) {
        window->BeginFrame(Color::black);
        Renderer& r = window->renderer();
        if (nearFirst) r.DrawMesh(quad, near, Flat(Color::red));
        r.DrawMesh(quad, far, Flat(Color::blue));
        if (!nearFirst) r.DrawMesh(quad, near, Flat(Color::red));
        const Image frame = Frame(Ahead());
        EXPECT_EQ(At(frame, W / 2, H / 2), kRed) << "near first: " << nearFirst;
    }
}

TEST_F(RendererTest, LowerRenderQueuesDrawFirstEvenWhenNearer)
{
    // A ground plane under the camera is nearer than what stands on it far away, yet must
    // not hide it: it draws in the background queue.
    window->BeginFrame(Color::black);
    Renderer& r = window->renderer();
    r.DrawMesh(Mesh::Quad(2.0f), Matrix4x4::TRS(Vector3(0, 0, 20), Quaternion::identity, Vector3::one),
               Flat(Color::red));
    // Nearer, larger and submitted last, this quad would win by depth as well as by order; only
    // its queue puts it behind.
    r.DrawMesh(Mesh::Quad(2.0f), Matrix4x4::TRS(Vector3(0, 0, 3), Quaternion::identity, Vector3(10, 10, 1)),
               Flat(Color::blue, Material::kBackgroundQueue));
    const Image frame = Frame(Ahead());
    EXPECT_EQ(At(frame, W / 2, H / 2), kRed);
    // Away from the red quad the background must show, which proves that it was drawn and not
    // dropped.
    EXPECT_EQ(At(frame, 10, 10), kBlue);
}

TEST_F(RendererTest, InstancedQuadsOfOneMaterialAreOneCallWithTheirOwnColours)
{
    window->BeginFrame(Color::black);
    CameraView top;
    top.position = Vector3(0, 10, 0);
    // Turning 90 degrees about x points the camera's +z view straight down at the plane y = 0. The
    // quads get the same turn so that they face it.
    top.rotation = Quaternion::Euler(90, 0, 0);
    top.orthographic = true;
    top.orthographicSize = 6.0f; // 12 units over 240 pixels: 20 pixels a unit

    std::vector<Matrix4x4> matrices;
    std::vector<Color> colors;
    // Ten columns and six rows, 1.5 units or 30 pixels apart. The centres run from -7.5 to 6 in x
    // and from -4.5 to 3 in z, inside the 16 by 12 units in view.
    for (int i = 0; i < 60; ++i) {
        const float x = -7.5f + static_cast<float>(i % 10) * 1.5f;
        const float z = -4.5f + static_cast<float>(i / 10) * 1.5f;
        matrices.push_back(Matrix4x4::TRS(Vector3(x, 0, z), Quaternion::Euler(90, 0, 0), Vector3::one));
        colors.push_back(i % 2 ? Color::green : Color::red);
    }
    // The material is white, so the instance colours come through unchanged when multiplied with
    // it.
    window->renderer().DrawMeshInstanced(Mesh::Quad(), Flat(Color::white), matrices, colors);
    window->renderer().Render(top);
    EXPECT_EQ(window->renderer().lastStats().geometryCalls, 1);
    // Sixty quads of two triangles, in a single call.
    EXPECT_EQ(window->renderer().lastStats().triangles, 120);
    window->Present();
    const Image frame = window->LastFrame();
    // 0 and 1 are neighbours of different colour, while 25 and 58 lie further on, so colours that
    // slip against their matrices would show.
    for (int i : {0, 1, 25, 58}) {
        // The expected pixel is found by sending the instance's centre through the same camera,
        // which keeps the test free of hand-worked coordinates.
        const Vector3 screen = top.WorldToScreenPoint(matrices[static_cast<std::size_t>(i)].MultiplyPoint3x4(Vector3::zero), W, H);
        EXPECT_EQ(At(frame, static_cast<int>(screen.x), static_cast<int>(screen.y)), i % 2 ? kGreen : kRed) << i;
    }
}

TEST_F(RendererTest, TrianglesCrossingTheNearPlaneAreCutNotLost)
{
    // A long floor strip starting behind the camera and running ahead, seen from above it.
    CameraView camera;
    camera.position = Vector3(0, 2, 0);
    camera.rotation = Quaternion::Euler(20, 0, 0);
    Mesh floor;
    // Both triangles have corners at z -10 behind the camera and at z 60 ahead. Dividing by the
    // depth of a point behind the camera would mirror it, so such triangles must be cut at the
    // near plane, and dropping them whole would lose the floor.
    floor.vertices = {{-3, 0, -10}, {3, 0, -10}, {-3, 0, 60}, {3, 0, 60}};
    floor.triangles = {0, 2, 1, 1, 2, 3};
    window->BeginFrame(Color::black);
    window->renderer().DrawMesh(floor, Matrix4x4::identity, Flat(Color::green));
    const Image frame = Frame(camera);
    EXPECT_EQ(At(frame, W / 2, 2), kGreen); // floor right in front, bottom of the screen
    EXPECT_EQ(At(frame, 2, H - 2), kClear); // sky

    // Wholly behind the camera: nothing drawn.
    window->BeginFrame(Color::black);
    window->renderer().DrawMesh(Mesh::Quad(), Matrix4x4::TRS(Vector3(0, 0, -5), Quaternion::identity, Vector3::one),
                                Flat(Color::green));
    // Render alone is enough here, as only the counts are looked at.
    window->renderer().Render(Ahead());
    EXPECT_EQ(window->renderer().lastStats().triangles, 0);
}

TEST_F(RendererTest, ABrokenTransformIsLeftOutAndTheRestDrawn)
{
    window->BeginFrame(Color::black);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN in the position spreads to the transformed vertices, and comparisons with NaN are
    // false, so such corners can't be sorted or clipped sensibly. The draw has to be left out as a
    // whole.
    window->renderer().DrawMesh(Mesh::Quad(), Matrix4x4::TRS(Vector3(nan, 0, 5), Quaternion::identity, Vector3::one),
                                Flat(Color::green));
    window->renderer().DrawMesh(Mesh::Quad(), Matrix4x4::TRS(Vector3(0, 0, 5), Quaternion::identity, Vector3::one),
                                Flat(Color::red));
    const Image frame = Frame(Ahead());
    // Two triangles are the good quad's; the broken one adds none and does not stop the frame.
    EXPECT_EQ(window->renderer().lastStats().triangles, 2);
    EXPECT_EQ(At(frame, W / 2, H / 2), kRed);
}

TEST_F(RendererTest, CullingMaskSkipsLayers)
{
    window->BeginFrame(Color::black);
    const Matrix4x4 at = Matrix4x4::TRS(Vector3(0, 0, 5), Quaternion::identity, Vector3(3, 3, 1));
    // The last argument is the layer, which a camera tests as a bit in its mask: layer 8 is 1 <<
    // 8, or 256.
    window->renderer().DrawMesh(Mesh::Quad(), at, Flat(Color::red), 8);
    CameraView camera = Ahead();
    // Every layer except 8 is on, so the quad is skipped.
    camera.cullingMask = ~(1u << 8);
    window->renderer().Render(camera);
    EXPECT_EQ(window->renderer().lastStats().triangles, 0);
    camera.cullingMask = 1u << 8;
    // Nothing is submitted again, so the draws outlive a Render and several cameras can show one
    // frame's submissions. lastStats covers only the latest Render: 0 before, 2 now.
    window->renderer().Render(camera);
    EXPECT_EQ(window->renderer().lastStats().triangles, 2);
}

TEST_F(RendererTest, AMinimapCameraRendersIntoItsTargetWhichTheUiDraws)
{
    auto minimap = Texture::CreateRenderTarget(*window, 64, 64);
    ASSERT_TRUE(minimap);
    window->BeginFrame(Color::black);
    window->renderer().DrawMesh(Mesh::Disc(1.0f), Matrix4x4::TRS(Vector3(0, 0, 5), Quaternion::identity, Vector3::one),
                                Flat(Color::red));
    CameraView camera = Ahead();
    camera.targetTexture = minimap;
    // Blue differs from the window's black, so a pixel shows which of the two clears it came from.
    camera.clearColor = Color::blue;
    window->renderer().Render(camera);

    // Reading the target directly checks the camera's work before the screen drawing takes part.
    const Image target = window->ReadPixels(minimap.get());
    ASSERT_EQ(target.width, 64);
    EXPECT_EQ(At(target, 32, 32), kRed);
    EXPECT_EQ(At(target, 1, 1), kBlue);

    // The window itself is untouched by that camera; the UI shows the texture bottom-left.
    window->renderer().DrawTexture(*minimap, Rect(0, 0, 64, 64));
    // The texture was drawn after the camera had filled it. Drawn earlier in the frame, it could
    // not yet show this picture.
    window->Present();
    const Image frame = window->LastFrame();
    EXPECT_EQ(At(frame, 32, 32), kRed);
    EXPECT_EQ(At(frame, 2, 2), kBlue);
    // Outside the 64 by 64 square the window is still black, so the camera's blue clear stayed
    // inside its target.
    EXPECT_EQ(At(frame, 100, 100), kClear);
}

TEST_F(RendererTest, ScreenDrawingUsesBottomLeftPixelsAndNestedClips)
{
    window->BeginFrame(Color::black);
    Renderer& r = window->renderer();
    r.FillRect(Rect(0, 0, 20, 10), Color::red); // bottom-left corner
    r.PushClipRect(Rect(100, 100, 50, 50));
    r.PushClipRect(Rect(125, 0, 100, 300)); // intersected: x 125..150, y 100..150
    EXPECT_EQ(r.currentClipRect(), Rect(125, 100, 25, 50));
    // Covers the whole window on purpose, so that the clip alone decides which pixels turn green.
    r.FillRect(Rect(0, 0, W, H), Color::green);
    r.PopClipRect();
    r.PopClipRect();
    r.PopClipRect(); // one too many is harmless
    EXPECT_EQ(r.clipDepth(), 0);
    // Drawn with the clip stack empty again; a clip left over from above would cut this corner
    // away.
    r.FillRect(Rect(300, 230, 20, 10), Color::blue); // top-right corner
    window->Present();
    const Image frame = window->LastFrame();
    EXPECT_EQ(At(frame, 0, 0), kRed);
    // The last pixel of the 20 by 10 rectangle: it covers x 0 to 19 and y 0 to 9.
    EXPECT_EQ(At(frame, 19, 9), kRed);
    // The top-left corner stays black; red here would mean that y was counted from the top.
    EXPECT_EQ(At(frame, 0, H - 1), kClear);
    EXPECT_EQ(At(frame, 130, 120), kGreen);
    EXPECT_EQ(At(frame, 110, 120), kClear); // inside the outer clip only
    // Inside the second rectangle but above the first, which ends at y 150, so a clip that
    // replaced the outer one would fail here.
    EXPECT_EQ(At(frame, 130, 160), kClear);
    EXPECT_EQ(At(frame, W - 1, H - 1), kBlue);
}

TEST_F(RendererTest, TexturedQuadsAreTintedAndCutByUv)
{
    // Left half red, right half white.
    Image split(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* p = split.At(x, y);
            p[0] = 255;
            // Green and blue are 0 on the left, giving red, and 255 on the right, giving white.
            p[1] = p[2] = x < 4 ? 0 : 255;
            p[3] = 255;
        }
    auto texture = Texture::FromImage(*window, split);
    ASSERT_TRUE(texture);
    window->BeginFrame(Color::black);
    Renderer& r = window->renderer();
    r.DrawTexture(*texture, Rect(0, 0, 80, 40));
    // The last rectangle picks the part of the texture in fractions of its size, here x from 0.5
    // to 1. White times green is green, while red times green is black, so a green pixel at x 110
    // proves that the red half was left out.
    r.DrawTexture(*texture, Rect(100, 0, 80, 40), Color::green, Rect(0.5f, 0, 0.5f, 1)); // white half, tinted
    auto circle = Texture::FromImage(*window, ProceduralSprite::Circle(40));
    // Only a corner is given, so the picture keeps its own size: 40 pixels from (200, 100) puts
    // the centre at (220, 120).
    r.DrawText(*circle, Vector2(200, 100), Color::blue);
    window->Present();
    const Image frame = window->LastFrame();
    EXPECT_EQ(At(frame, 10, 20), kRed);
    EXPECT_EQ(At(frame, 70, 20), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(frame, 110, 20), kGreen);
    EXPECT_EQ(At(frame, 170, 20), kGreen);
    EXPECT_EQ(At(frame, 220, 120), kBlue);   // circle centre
    // Alpha is 0 in the corner, so the tint must not show there; ignoring alpha would paint a blue
    // square.
    EXPECT_EQ(At(frame, 201, 101), kClear);  // its transparent corner
}
