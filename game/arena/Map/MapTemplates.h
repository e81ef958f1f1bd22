#pragma once

#include "platform/engine/Template.h"
#include "platform/engine/sdl/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {
class Texture;
class Window;
}

namespace Roadix {

// The map's look, made in code: a ground plane, three kinds of cactus, a barrel, a sand
// patch and the wall piece, each a template with generated meshes and flat colours. The
// cactuses and the barrel carry their solid circle (an obstacle collider) sized to the model,
// and are counted and switched as "Cactus" and "Barrel" by the debug panel.
class MapTemplates {
public:
    static constexpr float kCactusRadius[3] = {1.2f, 1.0f, 1.5f};
    static constexpr float kBarrelRadius = 1.1f;

    static Engine::Template Ground();
    static Engine::Template Sand();
    static Engine::Template Barrel();
    // kind 0, 1 or 2.
    static Engine::Template Cactus(int kind);
    static Engine::Template Obstacle();

    // A unit plane in x/z facing up, split so that its texture repeats tilesX by tilesZ times
    // (the last row and column take the fraction).
    static Engine::Mesh TiledPlane(float tilesX, float tilesZ);
    // Three ground textures (sand, dry grass, dirt) for the window's renderer.
    static std::vector<std::shared_ptr<const Engine::Texture>> GroundTextures(Engine::Window& window);
};

} // namespace Roadix
