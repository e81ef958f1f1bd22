#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/sdl/Resolution.h"
#include "platform/engine/sdl/ScreenOrientation.h"

#include <optional>
#include <vector>

namespace Engine {

// The screen as the game sees it: the current window (Window::Current()). Without a window
// it reports a stand-in size that tests may set.
class Screen {
public:
    static int width();
    static int height();
    // Portrait when taller than wide, else landscape (a desktop window does not rotate).
    static ScreenOrientation orientation();
    // Reports this orientation instead of the one the size gives (tests imitate a rotated phone).
    static void SetOrientation(std::optional<ScreenOrientation> orientation);
    static ScreenOrientation OrientationFromSize(int width, int height);

    // The fully visible part of the screen in pixels, bottom-left origin: the whole window
    // unless set (tests imitate a notch with it).
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area);

    // Dots per inch of the window's display; 96 when the display does not say.
    static float dpi();
    static void SetDpi(std::optional<float> dpi);

    // The screen's size at the display's refresh rate.
    static Resolution currentResolution();
    // The display's modes, smallest first, without duplicates.
    static std::vector<Resolution> resolutions();
    // Resizes the window; fullScreen switches it to the display mode closest to the size.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static bool fullScreen();

    // Frames per second the frame loop aims at; -1 (the default) or 0 for no limit of its own.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // 0 = no vertical sync; 1 or more = wait for the display's refresh (SDL knows no
    // intervals, so every count above 0 waits for each refresh).
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // Stand-in size used while no window exists.
    static void SetSizeWithoutWindow(int width, int height);
    // Back to the defaults: no safe area or dpi set, no frame-rate limit, no vertical sync.
    static void ResetForTests();
};

} // namespace Engine
