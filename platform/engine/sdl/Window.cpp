/*
 * Opens an SDL window, or an off-screen picture in headless mode, and runs its events, frames and
 * screenshots. The constructor shares the SDL renderer through a context that textures watch, and
 * the destructor empties that context before it destroys the renderer. A frame goes from
 * PollEvents through BeginFrame and the drawing to Present, which can keep a copy of the pixels.
 * LastFrame returns that copy or reads the picture back, and SaveScreenshot writes the result to a
 * file.
 */
#include "platform/engine/sdl/Window.h"

#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Texture.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

// Not owning. It is filled by a constructor that finds it null and cleared when that same window
// is destroyed.
Window* g_current = nullptr;

// Out-of-range values are clamped before scaling, and the result is rounded: 0.5 gives 127.5,
// hence 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Compares backwards from the last character, ignoring case, so "shot.BMP" ends with ".bmp". The
// size check keeps the comparison from running past the start of a shorter text.
bool EndsWith(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

Window* Window::Current() { return g_current; }

Window::Window(const WindowOptions& options) : headless_(options.headless)
{
    const int w = std::max(1, options.width);
    const int h = std::max(1, options.height);

    // SDL picks its video driver when video starts, so the hint matters only before that. It is
    // reset right after the start so that a later visible window is not forced onto the dummy
    // driver.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && headless_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // SDL counts these starts. Each success needs one SDL_QuitSubSystem, done in the failure
    // branch below or in the destructor.
    const int initResult = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (headless_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (initResult != 0) throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    ownsVideo_ = true;

    SDL_Renderer* renderer = nullptr;
    if (headless_) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) {
            // The dummy driver's window is a picture in memory; drawing into it with the
            // software renderer lets the size change without losing textures.
            window_ = SDL_CreateWindow(options.title.c_str(), 0, 0, w, h, 0);
            if (window_) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        // Also reached when the dummy window or its renderer failed, which is why a window may
        // still have to be destroyed here.
        if (!renderer) {
            // Video already runs on a real display: draw into a surface of our own instead of
            // showing a window. Its size is fixed.
            if (window_) SDL_DestroyWindow(window_);
            window_ = nullptr;
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (surface_) renderer = SDL_CreateSoftwareRenderer(surface_);
        }
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (window_) {
            Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
            if (options.vSync) rflags |= SDL_RENDERER_PRESENTVSYNC;
            renderer = SDL_CreateRenderer(window_, -1, rflags);
            // Without an accelerated renderer the window still opens, drawn in software and
            // without the vertical sync flag.
            if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!renderer) {
        // The text is copied first because the clean-up calls may replace SDL's error. The
        // clean-up is done by hand since a constructor that throws never runs the destructor.
        const std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("window could not be created: " + error);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    context_ = std::make_shared<RenderContext>(RenderContext{renderer});
    // Comes after context_ is set, so that sdl() already works on the window handed over here.
    renderer_ = std::make_unique<Renderer>(*this);
    if (!g_current) g_current = this;
}

Window::~Window()
{
    if (g_current == this) g_current = nullptr;
    // The drawing helper goes first, while the SDL renderer still exists. The window and surface
    // go after the renderer that draws into them.
    renderer_.reset();
    SDL_Renderer* renderer = context_->renderer;
    // Textures still alive see the renderer gone before SDL frees theirs with it.
    context_->renderer = nullptr;
    context_.reset();
    SDL_DestroyRenderer(renderer);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl(), &w, &h);
    return w;
}

int Window::height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl(), &w, &h);
    return h;
}

bool Window::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    // Asking for the present size succeeds even for an own surface, which can take no other size.
    if (width == this->width() && height == this->height()) return true;
    if (!window_) return false; // an own surface keeps its size
    SDL_SetWindowSize(window_, width, height);
    // The system may refuse or adjust the request, so success is judged by the size actually
    // reached.
    return this->width() == width && this->height() == height;
}

bool Window::SetFullscreen(bool fullscreen, int refreshRate)
{
    // Nothing visible to switch, so only the flag is kept for fullscreen() to report.
    if (!window_ || headless_) {
        fullscreen_ = fullscreen;
        return true;
    }
    if (fullscreen) {
        SDL_DisplayMode wanted{};
        wanted.w = width();
        wanted.h = height();
        wanted.refresh_rate = refreshRate;
        SDL_DisplayMode closest{};
        // If no display mode fits, the window's mode is left alone and the switch is still tried.
        if (SDL_GetClosestDisplayMode(displayIndex(), &wanted, &closest)) SDL_SetWindowDisplayMode(window_, &closest);
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN : 0) != 0) return false;
    fullscreen_ = fullscreen;
    return true;
}

bool Window::SetVSync(bool on) { return SDL_RenderSetVSync(sdl(), on ? 1 : 0) == 0; }

int Window::displayIndex() const
{
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // SDL reports failure as a negative index; the first display stands in then.
    return index < 0 ? 0 : index;
}

int Window::refreshRate() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(displayIndex(), &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event)
{
    // SDL sends SDL_QUIT only when its last window closes, so the close of this one is caught
    // here. Nothing in the class clears the flag again.
    if (event.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
}

bool Window::PollEvents(Input& input)
{
    input.BeginFrame();
    input.SetScreenSize(width(), height());
    SDL_Event event;
    // An own surface has no window and uses 0, an id SDL gives to no window.
    const Uint32 id = window_ ? SDL_GetWindowID(window_) : 0;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitRequested_ = true;
        if (event.type == SDL_WINDOWEVENT) {
            // Events of other windows (several headless ones in tests) are not ours.
            if (event.window.windowID != id) continue;
            HandleWindowEvent(event.window);
        }
        input.Feed(event);
    }
    // The events may have resized the window, so the input gets the final size as well.
    input.SetScreenSize(width(), height());
    return !quitRequested_;
}

void Window::BeginFrame(Color clear)
{
    SDL_Renderer* r = sdl();
    renderer_->BeginFrame();
    // SDL keeps viewport and clip per target, so the switch to the window must come before they
    // are reset.
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(r);
    inFrame_ = true;
}

void Window::Present()
{
    renderer_->EndFrame();
    SDL_SetRenderTarget(sdl(), nullptr);
    // Read before presenting, because SDL does not promise the back buffer's contents afterwards.
    if (captureFrames_) lastFrame_ = ReadPixels();
    SDL_RenderPresent(sdl());
    inFrame_ = false;
}

Image Window::ReadPixels(const Texture* target)
{
    SDL_Renderer* r = sdl();
    SDL_Texture* texture = target ? target->sdl() : nullptr;
    // A target that is gone, cannot be rendered into or belongs to another renderer gives an empty
    // image.
    if (target && (!texture || !target->isRenderTarget() || target->owner() != r)) return {};

    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, texture);
    // Taken after the switch, so these are the settings of the target being read. They are put
    // back below before the previous target returns.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(r, &viewport);
    SDL_Rect clip{};
    // Asked separately because the rectangle alone does not say whether clipping is on; null turns
    // it off again on restore.
    const bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &clip);
    SDL_RenderSetViewport(r, nullptr);

    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    else SDL_GetRendererOutputSize(r, &w, &h);
    Image image(w, h);
    const SDL_Rect all{0, 0, w, h};
    if (image.empty() || SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0)
        image = Image();
    // The window itself is opaque whatever its alpha channel says.
    if (!texture)
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;

    SDL_RenderSetViewport(r, &viewport);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    SDL_SetRenderTarget(r, previous);
    return image;
}

Image Window::LastFrame()
{
    if (captureFrames_ && !lastFrame_.empty()) return lastFrame_;
    // A software renderer keeps the presented picture until the next frame clears it.
    return ReadPixels();
}

bool Window::SaveScreenshot(const std::string& path)
{
    // Must outlive the BMP surface, which borrows these pixels instead of copying them.
    Image frame = LastFrame();
    if (frame.empty() || path.empty()) return false;
    if (!EndsWith(path, ".bmp")) return PngWriter::Write(frame, path);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

std::string Window::rendererName() const
{
    SDL_RendererInfo info{};
    if (SDL_Renderer* renderer = sdl(); renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name)
        return info.name;
    return "";
}

} // namespace Engine
