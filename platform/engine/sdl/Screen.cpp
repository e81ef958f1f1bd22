/*
 * Answers questions about the screen from the current window when there is one, and otherwise from
 * a shared state with stand-alone defaults. Orientation, safe area and dpi can be overridden;
 * while an override is set it wins over the window. The window is looked up on each call, so
 * answers follow it as it opens, resizes or closes. The frame rate is the exception: it lives in
 * Time and is only passed through.
 */
#include "platform/engine/sdl/Screen.h"

#include "platform/engine/Time.h"
#include "platform/engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

struct State {
    // An empty optional means no override: the value is then worked out on each call.
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    std::optional<float> dpi;
    int vSyncCount = 0;
    bool fullScreen = false;
    int widthWithoutWindow = 1280;
    int heightWithoutWindow = 720;
};

State& Get()
{
    static State state;
    return state;
}

} // namespace

int Screen::width()
{
    Window* w = Window::Current();
    return w ? w->width() : Get().widthWithoutWindow;
}

int Screen::height()
{
    Window* w = Window::Current();
    return w ? w->height() : Get().heightWithoutWindow;
}

// A square counts as landscape: 720 x 1280 gives Portrait, while 500 x 500 gives LandscapeLeft.
ScreenOrientation Screen::OrientationFromSize(int width, int height)
{
    if (width <= 0 || height <= 0) return ScreenOrientation::Unknown;
    return height > width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

ScreenOrientation Screen::orientation()
{
    if (Get().orientation) return *Get().orientation;
    return OrientationFromSize(width(), height());
}

void Screen::SetOrientation(std::optional<ScreenOrientation> orientation) { Get().orientation = orientation; }

Rect Screen::safeArea()
{
    if (Get().safeArea) return *Get().safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height()));
}

void Screen::SetSafeArea(std::optional<Rect> area) { Get().safeArea = area; }

float Screen::dpi()
{
    if (Get().dpi) return *Get().dpi;
    Window* w = Window::Current();
    float diagonal = 0.0f;
    // SDL is asked only once its video part is running, and 0 is its success code. A failure or a
    // diagonal of zero falls through to 96.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(w ? w->displayIndex() : 0, &diagonal, nullptr, nullptr) == 0
        && diagonal > 0.0f)
        return diagonal;
    return 96.0f;
}

void Screen::SetDpi(std::optional<float> dpi) { Get().dpi = dpi; }

Resolution Screen::currentResolution()
{
    Window* w = Window::Current();
    return Resolution{width(), height(), w ? w->refreshRate() : 60};
}

std::vector<Resolution> Screen::resolutions()
{
    std::vector<Resolution> result;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        Window* w = Window::Current();
        const int display = w ? w->displayIndex() : 0;
        const int count = SDL_GetNumDisplayModes(display);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(display, i, &mode) == 0) result.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }
    std::sort(result.begin(), result.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRate < b.refreshRate;
    });
    // Modes differing only in pixel format look the same here.
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// A size that is not positive changes nothing, the full-screen flag included. With no window the
// values are remembered and the refresh rate is dropped.
void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate)
{
    if (width <= 0 || height <= 0) return;
    Window* w = Window::Current();
    if (!w) {
        SetSizeWithoutWindow(width, height);
        Get().fullScreen = fullScreen;
        return;
    }
    w->SetSize(width, height);
    w->SetFullscreen(fullScreen, refreshRate);
    // Read back from the window rather than copied from the argument, so the state records the
    // mode the window reports.
    Get().fullScreen = w->fullscreen();
}

bool Screen::fullScreen()
{
    Window* w = Window::Current();
    return w ? w->fullscreen() : Get().fullScreen;
}

// One setting for the whole engine: the frame loop paces itself by Time's value.
int Screen::targetFrameRate() { return Time::targetFrameRate(); }

void Screen::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

int Screen::vSyncCount() { return Get().vSyncCount; }

// The count is kept within 0 to 4, but the window is only told on or off: 7 is stored as 4 and
// switches it on.
void Screen::SetVSyncCount(int count)
{
    count = std::clamp(count, 0, 4);
    Get().vSyncCount = count;
    if (Window* w = Window::Current()) w->SetVSync(count > 0);
}

// Negative sizes become 0, for which the derived orientation is Unknown.
void Screen::SetSizeWithoutWindow(int width, int height)
{
    Get().widthWithoutWindow = std::max(0, width);
    Get().heightWithoutWindow = std::max(0, height);
}

void Screen::ResetForTests()
{
    Get() = State{};
    // The frame rate is not part of State, so it has to be reset on its own.
    Time::SetTargetFrameRate(-1);
}

} // namespace Engine
