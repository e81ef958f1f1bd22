#pragma once

// Header only: UI tests of the engine and of the toolkit include it.

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace Tests {

// An engine with a screen of the given size (no window unless asked for), one root canvas
// scaled 1:1 to it and an event system. Pointer helpers feed SDL events to the engine's input
// (positions in bottom-left pixels) and run a frame. UIFixtureOn<F> puts the same over another
// engine fixture F (one that also places game objects, say).
template <class Base>
class UIFixtureOn : public Base {
protected:
    // Derived fixtures name their base's hooks by it (UIFixture::TearDown()).
    using UIFixture = UIFixtureOn;

    explicit UIFixtureOn(int width = 800, int height = 600) : width_(width), height_(height)
    {
        Engine::Screen::ResetForTests();
        Engine::Screen::SetSizeWithoutWindow(width, height);
        Engine::Input::Current().Reset();
        Engine::Input::Current().SetScreenSize(width, height);
        Engine::Input::Current().SetTouchSupported(false);
        canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas",
                                                           Engine::Vector2(static_cast<float>(width),
                                                                           static_cast<float>(height)));
        events = Engine::UI::DefaultControls::EnsureEventSystem();
    }
    ~UIFixtureOn() override
    {
        Engine::Input::Current().Reset();
        Engine::Input::Current().SetTouchSupported(std::nullopt);
        Engine::Screen::ResetForTests();
        if (window) {
            window.reset();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // A headless window of the screen's size, drawn to by the render phase.
    void OpenWindow()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = std::make_unique<Engine::Window>(
            Engine::WindowOptions{.width = width_, .height = height_, .headless = true});
        Engine::Input::Current().SetScreenSize(width_, height_);
    }
    // One frame drawn into the window: cleared, stepped (the UI draws in the render phase), shown.
    Engine::Image DrawFrame(Engine::Color clear = Engine::Color::black)
    {
        window->BeginFrame(clear);
        Frame();
        window->Present();
        return window->LastFrame();
    }
    // Writes a frame as a PNG into the test's folder, and a copy into $ROADIX_KEEP_PICTURES when
    // that is set, to look at.
    void KeepPicture(const Engine::Image& frame, const std::string& name)
    {
        const auto path = this->temp / name;
        ASSERT_TRUE(Engine::PngWriter::Write(frame, path.string()));
        if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // RGBA of a pixel, y counted from the bottom.
    static std::array<int, 4> Pixel(const Engine::Image& image, int x, int yFromBottom)
    {
        const auto* p = image.At(x, image.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }

    // One frame with these input events.
    void Frame(const std::vector<SDL_Event>& events = {})
    {
        auto& input = Engine::Input::Current();
        input.BeginFrame();
        for (const SDL_Event& e : events) input.Feed(e);
        this->Step();
    }

    SDL_Event Mouse(Uint32 type, Engine::Vector2 at) const
    {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(at.x);
        const int y = height_ - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    SDL_Event Finger(Uint32 type, SDL_FingerID id, Engine::Vector2 at) const
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / static_cast<float>(width_);
        e.tfinger.y = 1.0f - at.y / static_cast<float>(height_);
        return e;
    }

    void MouseDown(Engine::Vector2 at) { Frame({Mouse(SDL_MOUSEMOTION, at), Mouse(SDL_MOUSEBUTTONDOWN, at)}); }
    void MouseMove(Engine::Vector2 at) { Frame({Mouse(SDL_MOUSEMOTION, at)}); }
    void MouseUp(Engine::Vector2 at) { Frame({Mouse(SDL_MOUSEMOTION, at), Mouse(SDL_MOUSEBUTTONUP, at)}); }
    // Press and release at one point: two frames.
    void Click(Engine::Vector2 at)
    {
        MouseDown(at);
        MouseUp(at);
    }
    // The screen centre of a rect.
    static Engine::Vector2 CentreOf(const Engine::Component* component)
    {
        const auto corners = Engine::UI::RectTransform::Of(component->gameObject())->GetWorldCorners();
        return Engine::Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
    }

    Engine::Transform* root() const { return canvas->transform(); }
    int width() const { return width_; }
    int height() const { return height_; }

    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::EventSystem* events = nullptr;
    std::unique_ptr<Engine::Window> window;

private:
    int width_;
    int height_;
};

using UIFixture = UIFixtureOn<EngineFixture>;

} // namespace Tests
