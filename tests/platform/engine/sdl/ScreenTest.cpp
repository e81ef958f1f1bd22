/*
 * Checks what Screen reports with a headless window open, and with none, when a size set by hand
 * stands in. Screen is reached through static functions and its settings would carry over from one
 * test to the next, so SdlTest resets them before and after each test. The orientation test needs
 * neither SDL nor a window, as it works from two plain numbers.
 */
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include "SdlFixture.h"

#include <gtest/gtest.h>

using Engine::Rect;
using Engine::Screen;
using Engine::ScreenOrientation;

TEST(ScreenOrientationTest, FollowsTheAspect)
{
    // The rows sit on the borders of the rule: a square counts as landscape, one pixel less in
    // width makes it portrait, and a zero width gives no orientation at all.
    const struct {
        int w, h;
        ScreenOrientation expected;
    } cases[] = {
        {1080, 1920, ScreenOrientation::Portrait},      {1920, 1080, ScreenOrientation::LandscapeLeft},
        {800, 800, ScreenOrientation::LandscapeLeft},   {799, 800, ScreenOrientation::Portrait},
        {0, 600, ScreenOrientation::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Screen::OrientationFromSize(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

class ScreenTest : public SdlTest {};

TEST_F(ScreenTest, ReportsTheCurrentWindow)
{
    Engine::Window window(Engine::WindowOptions{.width = 540, .height = 960, .headless = true});
    // The figures below are read from the current window, so the test stops here if that is not
    // this one.
    ASSERT_EQ(Engine::Window::Current(), &window);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    const Engine::Resolution current = Screen::currentResolution();
    EXPECT_EQ(current.width, 540);
    EXPECT_EQ(current.height, 960);
    EXPECT_GT(current.refreshRate, 0);
    EXPECT_GT(Screen::dpi(), 0.0f);
}

TEST_F(ScreenTest, SafeAreaIsTheWholeWindowUnlessSet)
{
    Engine::Window window(Engine::WindowOptions{.width = 400, .height = 300, .headless = true});
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 400, 300));
    // A notch of 30 pixels at the top.
    Screen::SetSafeArea(Rect(0, 0, 400, 270));
    // The rectangle's y counts from the bottom: a notch at the top leaves y at 0 and cuts the
    // height to 300 - 30 = 270.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 400, 270));
    // An empty optional drops the override, and the area follows the window size again.
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 400, 300));
}

TEST_F(ScreenTest, SetResolutionResizesTheHeadlessPictureAndKeepsTextures)
{
    Engine::Window window(Engine::WindowOptions{.width = 640, .height = 360, .headless = true});
    auto target = Engine::Texture::CreateRenderTarget(window, 16, 16);
    // The target has to be valid before the resize, or finding it valid afterwards would prove
    // nothing about surviving it.
    ASSERT_TRUE(target && target->IsValid());
    Screen::SetResolution(360, 640, true, 60);
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(target->IsValid());
    // The resized picture is drawn into in full.
    window.BeginFrame(Engine::Color::red);
    window.Present();
    const Engine::Image frame = window.LastFrame();
    ASSERT_EQ(frame.width, 360);
    ASSERT_EQ(frame.height, 640);
    // The last pixel of the new size lies in row 639, far below the 360 rows of the old picture,
    // so red here shows that the drawing area grew as well.
    EXPECT_EQ(frame.At(359, 639)[0], 255);
}

TEST_F(ScreenTest, ResolutionsAreSortedAndUnique)
{
    const auto modes = Screen::resolutions();
    ASSERT_FALSE(modes.empty()); // the dummy display has one mode
    // Neighbours are compared by width, then height, then refresh rate. The comparison is strict,
    // so two equal modes fail as well as two in the wrong order. With a single mode the loop does
    // not run.
    for (std::size_t i = 1; i < modes.size(); ++i) {
        const auto& a = modes[i - 1];
        const auto& b = modes[i];
        EXPECT_TRUE(a.width < b.width || (a.width == b.width && (a.height < b.height
                    || (a.height == b.height && a.refreshRate < b.refreshRate))));
    }
}

TEST_F(ScreenTest, FrameRateAndVSyncSettings)
{
    // This is the value the fixture's reset leaves behind.
    EXPECT_EQ(Screen::targetFrameRate(), -1);
    Screen::SetTargetFrameRate(30);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    Screen::SetVSyncCount(2);
    EXPECT_EQ(Screen::vSyncCount(), 2);
    // The count is clamped to 0 .. 4 rather than refused: 9 becomes 4, and -1 below becomes 0.
    Screen::SetVSyncCount(9);
    EXPECT_EQ(Screen::vSyncCount(), 4);
    Screen::SetVSyncCount(-1);
    EXPECT_EQ(Screen::vSyncCount(), 0);
}

TEST_F(ScreenTest, WithoutAWindowTheStandInSizeCounts)
{
    ASSERT_EQ(Engine::Window::Current(), nullptr);
    Screen::SetSizeWithoutWindow(1080, 1920);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetResolution(720, 1280, true);
    EXPECT_EQ(Screen::height(), 1280);
}
