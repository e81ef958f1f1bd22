/*
 * Draws small UI scenes and one world sprite into a headless 200 x 100 window and reads single
 * pixels back to check them. A test builds its objects first, then DrawFrame() clears, steps and
 * presents a frame, and Pixel() samples it with y counted from the bottom. Sample points are
 * picked just inside and just outside an expected edge, so moving or resizing a box means working
 * out its points again. The font test at the end needs no window and checks text helpers directly.
 */
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Text.h"
#include "UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

class DrawingTest : public Tests::UIFixture {
protected:
    // The window has to be open before a test body runs, because DrawFrame() uses it without a
    // check. The base constructor has already made the canvas at the same 200 x 100 size.
    DrawingTest() : UIFixture(200, 100) { OpenWindow(); }
    UI::Image* Box(Transform* parent, Vector2 centre, Vector2 size, Color color)
    {
        UI::Image* image = DefaultControls::CreateImage("box", parent, size, color);
        // Anchored positions count from the parent's centre, so the screen's centre (100, 50) is
        // taken off: {150, 80} becomes (50, 30). Under a parent that is not centred on the screen,
        // the given centre is therefore not a screen position.
        RectTransform::Of(image->gameObject())->SetAnchoredPosition(centre - Vector2(100, 50));
        return image;
    }
    static bool IsColor(std::array<int, 4> p, int r, int g, int b) { return p[0] == r && p[1] == g && p[2] == b; }
};

} // namespace

TEST_F(DrawingTest, CanvasesDrawInOrderOverTheClearedFrame)
{
    Box(root(), {50, 50}, {40, 40}, Color::red);
    Box(root(), {60, 50}, {20, 20}, Color::blue); // later in the hierarchy: in front
    Canvas* back = DefaultControls::CreateCanvas("back", Vector2(200, 100));
    // A lower sortingOrder puts this canvas behind the fixture's, although it was created later.
    back->sortingOrder = -1;
    Box(back->transform(), {150, 50}, {40, 40}, Color::green);
    // A switched-off nested canvas hides what is under it.
    GameObject* group = DefaultControls::CreateUIObject("group", root(), Vector2(200, 100));
    DefaultControls::Stretch(RectTransform::Of(group));
    auto* nested = group->AddComponent<Canvas>();
    Box(group->transform(), {100, 90}, {20, 10}, Color::white);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);

    Engine::Image frame = DrawFrame();
    // The white box must show first; otherwise the black pixel expected below would prove nothing
    // about the switch.
    EXPECT_TRUE(IsColor(Pixel(frame, 100, 90), 255, 255, 255));
    nested->SetEnabled(false);
    frame = DrawFrame();
    EXPECT_TRUE(IsColor(Pixel(frame, 40, 50), 255, 0, 0));
    // Red covers x 30 .. 70 and blue 50 .. 70, so (60, 50) lies in both and tells which is in
    // front, while (40, 50) lies in red alone.
    EXPECT_TRUE(IsColor(Pixel(frame, 60, 50), 0, 0, 255));
    EXPECT_TRUE(IsColor(Pixel(frame, 150, 50), 0, 255, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 100, 90), 0, 0, 0));
}

TEST_F(DrawingTest, MasksClipFillsCutAndRawImagesShowTheirTexture)
{
    // A clear box leaves no colour of its own, so what shows here comes from the child. The mask
    // clips by the rect, not by what the box paints.
    UI::Image* frameBox = Box(root(), {50, 50}, {40, 40}, Color::clear);
    frameBox->gameObject()->AddComponent<RectMask>();
    Box(frameBox->transform(), {100, 50}, {80, 80}, Color::white); // centred on the frame, clipped to 30 .. 70

    UI::Image* bar = Box(root(), {150, 80}, {40, 10}, Color::green);
    bar->type = UI::Image::Type::Filled;
    bar->fillMethod = UI::Image::FillMethod::Horizontal;
    bar->fillAmount = 0.5f; // 130 .. 150

    UI::Image* dial = Box(root(), {100, 25}, {40, 40}, Color::yellow);
    dial->sprite = BuiltInSprites::White();
    dial->type = UI::Image::Type::Filled;
    dial->fillMethod = UI::Image::FillMethod::Radial360;
    dial->fillOrigin = 2; // from the top, clockwise: a quarter is the top-right quadrant
    dial->fillAmount = 0.25f;

    auto* raw = DefaultControls::CreateUIObject("raw", root(), Vector2(20, 20))->AddComponent<RawImage>();
    RectTransform::Of(raw->gameObject())->SetAnchoredPosition(Vector2(50, -20)); // centred at (150, 30)
    // The 4 x 4 texture is stretched over the 20 x 20 rect. It is made for the fixture's window,
    // which must be open by now.
    raw->texture = Texture::FromImage(*window, ProceduralSprite::Solid(4, 4, Color::red));

    const Engine::Image frame = DrawFrame();
    EXPECT_TRUE(IsColor(Pixel(frame, 50, 50), 255, 255, 255));
    EXPECT_TRUE(IsColor(Pixel(frame, 32, 68), 255, 255, 255));
    // x 25 and, below, y 75 lie inside the child's unclipped 10 .. 90 but outside the mask's 30 ..
    // 70.
    EXPECT_TRUE(IsColor(Pixel(frame, 25, 50), 0, 0, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 50, 75), 0, 0, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 135, 80), 0, 255, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 160, 80), 0, 0, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 150, 30), 255, 0, 0));
    // The dial spans x 80 .. 120 and y 5 .. 45. The three samples fall in its top-right, top-left
    // and bottom-right quadrants, and just the first is filled.
    EXPECT_TRUE(IsColor(Pixel(frame, 110, 35), 255, 235, 4));
    EXPECT_TRUE(IsColor(Pixel(frame, 90, 35), 0, 0, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 110, 15), 0, 0, 0));
}

TEST_F(DrawingTest, TextAndRoundedPanelsAreDrawnFromGeneratedArt)
{
    UI::Image* panel = Box(root(), {100, 50}, {180, 80}, Color::white);
    panel->sprite = BuiltInSprites::RoundedRect();
    panel->type = UI::Image::Type::Sliced;
    Text* label = DefaultControls::CreateText("label", root(), "Hello", 30, Color::red, TextAnchor::MiddleCenter,
                                              Vector2(180, 80));

    const Engine::Image frame = DrawFrame();
    EXPECT_TRUE(IsColor(Pixel(frame, 15, 15), 255, 255, 255)); // inside the rounded corner's radius
    EXPECT_TRUE(IsColor(Pixel(frame, 11, 11), 0, 0, 0));      // the corner itself is cut away
    int red = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 40; x < 160; ++x) {
            const auto p = Pixel(frame, x, y);
            // Adds 1 for a clearly red pixel. The limits leave room for blended glyph edges and
            // shut out the white panel, whose green and blue are 255.
            red += p[0] > 200 && p[1] < 80 && p[2] < 80;
        }
    EXPECT_GT(red, 100); // glyphs of the text, in its colour

    label->color = Color::blue; // a new colour tints the same rendered lines
    label->text = "";
    const Engine::Image empty = DrawFrame();
    EXPECT_TRUE(IsColor(Pixel(empty, 100, 50), 255, 255, 255));
}

TEST_F(DrawingTest, SpriteRenderersDrawInTheWorldThroughTheCameras)
{
    SceneRendering::Install(runtime());
    GameObject* eye = GameObject::Create("camera");
    // The sprite stays at the origin, so the camera is moved back along z to have it in front.
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.0f; // the 100-pixel-tall window shows 2 world units
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // The pixels are white, so the red read back comes from the renderer's colour.
    sprite->SetSprite(Sprite::FromImage("red", ProceduralSprite::Solid(50, 50, Color::white)));
    sprite->SetColor(Color::red);
    canvas->SetEnabled(false); // nothing of the UI in front

    const Engine::Image frame = DrawFrame();
    // 50 sprite pixels at 100 per unit: half a unit, a quarter of the view's height, 25 pixels.
    EXPECT_TRUE(IsColor(Pixel(frame, 100, 50), 255, 0, 0));
    EXPECT_TRUE(IsColor(Pixel(frame, 100 + 10, 50 + 10), 255, 0, 0));
    // Half the sprite is 12.5 pixels: 10 from the centre is still inside, 16 is outside.
    EXPECT_TRUE(IsColor(Pixel(frame, 100 + 16, 50), 0, 0, 0));
    sprite->SetEnabled(false);
    EXPECT_TRUE(IsColor(Pixel(DrawFrame(), 100, 50), 0, 0, 0));
}

// The font has no tab glyph: a tab must not print as a missing-glyph box.
TEST(FontTest, TabsAreDrawnAndMeasuredAsSpaces)
{
    auto font = Engine::UI::Font::Default();
    ASSERT_TRUE(font);
    // A tab turns into four spaces wherever it stands; it does not fill up to a tab stop, which
    // would give three here for stops of four.
    EXPECT_EQ(Engine::UI::Font::Printable("a\tb"), "a    b");
    // Measuring has to expand tabs as drawing does, or layouts would reserve the wrong width.
    EXPECT_EQ(font->Measure("CPU =\t5%", 24).x, font->Measure("CPU =    5%", 24).x);
}
