/*
 * Lets a test see what a car hands to the renderer for its body. The fixture opens a headless
 * window and builds a body material around a recording shader; cars spawned here get that material
 * and a camera whose visibility answers the test controls. Drawing a body then passes through the
 * shader, which copies the draw's properties into a list before shading as usual. That list lasts
 * until a test clears it, while Step empties the renderer's draw list after each frame.
 */
#pragma once

#include "game/arena/Car/CarFixture.h"
#include "game/arena/Drawing/CarBodyArt.h"
#include "game/arena/Drawing/CarBodyShader.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/MaterialPropertyBlock.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests {

// The body shader, keeping what every draw call handed it.
class RecordingBodyShader : public Roadix::CarBodyShader {
public:
    // Holds copies, so a record stays valid once the draw has returned. The -1 in the two close
    // flags stands for a property that was not set, which 0 could not show since it is a real
    // value there.
    struct Call {
        int instances = 0;
        std::vector<std::string> names;
        std::vector<Engine::Vector4> coords;
        float coordsCount = 0;
        Engine::Vector4 backPoint;
        float backIsClose = -1;
        Engine::Vector4 frontPoint;
        float frontIsClose = -1;
        float highlighting = 0;
        float moveOffset = 0;
        bool textured = false;
        std::string material;
    };
    void Shade(const Engine::ShaderDraw& draw, std::span<Engine::ShadedVertex> out) const override
    {
        const Engine::MaterialPropertyBlock& b = draw.properties;
        const auto coords = b.GetVectorArray("_Coords");
        calls.push_back(Call{static_cast<int>(draw.matrices.size()), b.Names(),
                             std::vector<Engine::Vector4>(coords.begin(), coords.end()), b.GetFloat("_CoordsCount"),
                             b.GetVector("_BackPoint"), b.GetFloat("_BackIsClose", -1), b.GetVector("_FrontPoint"),
                             b.GetFloat("_FrontIsClose", -1), b.GetFloat("_Highlighting"), b.GetFloat("_MoveOffset"),
                             b.GetTexture("_MainTex") != nullptr, draw.material.name});
        // The real shading still runs, so the vertices come out as they would without the
        // recording.
        CarBodyShader::Shade(draw, out);
    }
    // Mutable because Shade is const but has to add to it.
    mutable std::vector<Call> calls;
};

// Answers visibility by a rule of the test and lists the points asked about.
struct ViewStandIn : CameraStandIn {
    bool PointInFrustum(Engine::Vector3 point) const override
    {
        // Noted before the rule answers, so a point that ends the car's test by being visible is
        // in the list too.
        asked.push_back(point);
        // With no rule set, each point counts as visible.
        return visible ? visible(point) : true;
    }
    std::function<bool(Engine::Vector3)> visible;
    mutable std::vector<Engine::Vector3> asked;
};

// Cars of the car fixture with a headless window to draw into, their body drawn through the
// recording shader.
class CarDrawingFixture : public CarFixture {
protected:
    CarDrawingFixture()
    {
        // Has to come before SDL's video start, which reads the driver's name from the
        // environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ADD_FAILURE() << SDL_GetError();
        Engine::Screen::ResetForTests();
        window = std::make_unique<Engine::Window>(Engine::WindowOptions{.width = 320, .height = 240, .headless = true});
        auto material = std::make_shared<Engine::Material>();
        material->name = "Recorded body";
        material->shader = shader;
        bodyMaterial = material;
    }
    ~CarDrawingFixture() override
    {
        // Closed by hand because members are destroyed only after this body has run, and the
        // window must be gone before SDL's video part is shut down.
        window.reset();
        Engine::Screen::ResetForTests();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Roadix::Car* SpawnDrawn(bool isMe, Engine::Vector3 at = {}, float length = 3, const std::string& name = "Car")
    {
        auto* car = Engine::GameObject::Create(name)->AddComponent<Roadix::Car>();
        car->Construct(nullptr, *settings, &steering, &bonuses, &stats, *engine, nullptr, nullptr, &view);
        Roadix::CarSkinInfo skin;
        skin.materialBody = bodyMaterial;
        car->InitCar(skin, Engine::Color::red, 0, at, length, isMe ? "Player" : name, isMe);
        return car;
    }

    // Lays the path straight along dir until it has n points: the head 0.5 beyond the last
    // fixed point, every fixed point one section (2) after the one before.
    static void GrowTo(Roadix::Car& car, std::size_t n, Engine::Vector3 dir = Engine::Vector3::right)
    {
        // Lifts the length limit far out of reach. If the tail were cut while the path grows, the
        // count might never reach n and the loop would not end.
        car.maxCarLength = 1e6f;
        Face(car, dir);
        while (car.GetPath().size() < n) {
            // The last point is the moving head, so the newest fixed point is the one before it.
            const Engine::Vector4 fixed = car.GetPath()[car.GetPath().size() - 2];
            // One section of 2 plus 0.5, so each pass turns one section into a fixed point and
            // leaves the head 0.5 past it.
            const Engine::Vector3 head = Engine::Vector3(fixed.x, 0, fixed.z) + dir * 2.5f;
            car.CheckForAddPoint(head);
            // Brings the head's transform to the end of the path, since drawing and the tests read
            // the head from there as well.
            car.Head()->SetPosition(Engine::Vector3(head.x, car.Offset(), head.z));
        }
    }

    Engine::Renderer& renderer() { return window->renderer(); }

    // Frames of the manual clock; each empties the draw list as presenting a frame would.
    void Step(float dt = 1.0f / 60.0f, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // Calls the base step one frame at a time, so the draw list can be emptied between
            // frames.
            CarFixture::Step(dt);
            renderer().ClearDrawList();
        }
    }

    std::unique_ptr<Engine::Window> window;
    // Created by its initializer, before the constructor's body puts it into the material.
    std::shared_ptr<RecordingBodyShader> shader = std::make_shared<RecordingBodyShader>();
    std::shared_ptr<const Engine::Material> bodyMaterial;
    ViewStandIn view;
};

} // namespace Tests
