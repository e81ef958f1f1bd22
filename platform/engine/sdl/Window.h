#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/sdl/Image.h"
#include "platform/engine/sdl/RenderContext.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Engine {

class Input;
class Renderer;
class Texture;

struct WindowOptions {
    std::string title = "Roadix";
    int width = 1280;
    int height = 720;
    // No visible window: SDL's dummy video driver and the software renderer, drawing into
    // memory, so drawing code runs in tests and frames can be saved as pictures.
    bool headless = false;
    bool resizable = true;
    bool vSync = false;
};

// The game's window and its renderer. The first window made is the current one, which the
// Screen facade reports on.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window made first and still open; null when there is none.
    static Window* Current();

    bool headless() const { return headless_; }
    // The drawable size in pixels.
    int width() const;
    int height() const;
    // Resizes the window (in headless mode the off-screen picture); textures stay valid.
    bool SetSize(int width, int height);
    bool SetFullscreen(bool fullscreen, int refreshRate = 0);
    bool fullscreen() const { return fullscreen_; }
    bool SetVSync(bool on);

    // Starts the input's frame and feeds it this frame's events. False once quitting was
    // asked for (the window closed).
    bool PollEvents(Input& input);
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Starts the frame's drawing: the whole window cleared to the colour, drawing aimed at
    // the window. Meshes submitted since the last Present stay listed for the cameras.
    void BeginFrame(Color clear);
    // Shows the frame and empties the renderer's draw list.
    void Present();

    // Keeps a copy of every presented frame, so a screenshot can be taken after Present on
    // a windowed renderer too. Headless frames stay readable without it.
    void SetCaptureFrames(bool capture) { captureFrames_ = capture; }
    // The last presented frame, written as PNG (as BMP when the path ends in ".bmp").
    bool SaveScreenshot(const std::string& path);
    // The last presented frame's pixels.
    Image LastFrame();
    // What the window (or a render-target texture) holds right now.
    Image ReadPixels(const Texture* target = nullptr);

    SDL_Renderer* sdl() const { return context_ ? context_->renderer : nullptr; }
    // The SDL render driver's name ("software", "opengl", ...); "" without a renderer.
    std::string rendererName() const;
    SDL_Window* sdlWindow() const { return window_; }
    const std::shared_ptr<RenderContext>& context() const { return context_; }
    Renderer& renderer() { return *renderer_; }
    // The refresh rate of the window's display in hertz (60 when unknown).
    int refreshRate() const;
    int displayIndex() const;

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // off-screen picture when no window could be had
    std::shared_ptr<RenderContext> context_;
    std::unique_ptr<Renderer> renderer_;
    bool headless_ = false;
    bool fullscreen_ = false;
    bool quitRequested_ = false;
    bool captureFrames_ = false;
    bool inFrame_ = false;
    Image lastFrame_;
    bool ownsVideo_ = false;
};

} // namespace Engine
