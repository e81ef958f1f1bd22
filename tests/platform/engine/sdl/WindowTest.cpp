/*
 * Checks which window counts as current, what becomes of textures when their window closes, and
 * what a captured frame holds once the next one has begun. The windows are locals, so a pair of
 * braces decides when they close, and they are gone before SdlTest's TearDown shuts SDL video
 * down.
 */
#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include "SdlFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

class WindowTest : public SdlTest {};

TEST_F(WindowTest, TheFirstWindowIsCurrentUntilItCloses)
{
    EXPECT_EQ(Window::Current(), nullptr);
    {
        Window first(WindowOptions{.width = 100, .height = 80, .headless = true});
        // Opening a second window does not take over the current one. Locals are destroyed in
        // reverse order, so this one also closes first.
        Window second(WindowOptions{.width = 50, .height = 40, .headless = true});
        EXPECT_EQ(Window::Current(), &first);
        EXPECT_TRUE(first.headless());
        EXPECT_EQ(second.width(), 50);
        EXPECT_EQ(second.height(), 40);
    }
    EXPECT_EQ(Window::Current(), nullptr);
}

TEST_F(WindowTest, TexturesOutlivingTheirWindowAreEmptyNotDangling)
{
    // Declared outside the block so that the handle outlives the window.
    std::shared_ptr<Texture> sprite;
    {
        Window window(WindowOptions{.width = 64, .height = 64, .headless = true});
        sprite = Texture::FromImage(window, ProceduralSprite::RoundedRect(16, 16, 4));
        ASSERT_TRUE(sprite && sprite->IsValid());
        EXPECT_EQ(sprite->width(), 16);
    }
    // The Texture object itself is still alive through the shared pointer, so it can be asked.
    // Closing the window emptied it.
    EXPECT_FALSE(sprite->IsValid());
    EXPECT_EQ(sprite->sdl(), nullptr);
    sprite.reset(); // no double free (the sanitizers would say)
}

TEST_F(WindowTest, ATextureOfAnotherWindowIsNotDrawnHere)
{
    Window a(WindowOptions{.width = 32, .height = 32, .headless = true});
    Window b(WindowOptions{.width = 32, .height = 32, .headless = true});
    auto fromA = Texture::FromImage(a, ProceduralSprite::Solid(4, 4, Color::red));
    b.BeginFrame(Color::black);
    // An SDL texture belongs to the renderer that created it. The draw is skipped, so the centre
    // stays black instead of turning red.
    b.renderer().DrawTexture(*fromA, Rect(0, 0, 32, 32));
    b.Present();
    EXPECT_EQ(b.LastFrame().At(16, 16)[0], 0);
}

TEST_F(WindowTest, CapturedFramesStayAfterTheNextFrameBegins)
{
    Window window(WindowOptions{.width = 40, .height = 30, .headless = true});
    // Capturing is turned on before the frame it should keep. LastFrame() then gives the presented
    // green picture, not the red one just begun.
    window.SetCaptureFrames(true);
    window.BeginFrame(Color::green);
    window.Present();
    window.BeginFrame(Color::red); // a new frame under way
    const Image last = window.LastFrame();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.At(5, 5)[0], 0);
    EXPECT_EQ(last.At(5, 5)[1], 255);
}

TEST_F(WindowTest, ScreenshotToAnUnwritablePlaceFails)
{
    Window window(WindowOptions{.width = 8, .height = 8, .headless = true});
    // A finished frame gives the screenshot something to save, which leaves the path as the reason
    // for failing.
    window.BeginFrame(Color::black);
    window.Present();
    EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_FALSE(window.SaveScreenshot(""));
}
