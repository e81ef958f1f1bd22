#pragma once

#include "platform/engine/sdl/Image.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {
class Texture;
}

namespace Roadix {

// The generated look of a car body for skins that bring none: the strip template meshes the
// body shader bends along the path, the two body materials and the paint textures.
class CarBodyArt {
public:
    static constexpr int kCapSegments = 6;
    static constexpr int kTextureSize = 64;

    // Sub-mesh 0: the painted strip, lighter along its middle, with round caps.
    static Engine::Mesh Strip();
    // Sub-mesh 1: a narrow trim line on top of the strip, for skins of two materials.
    static Engine::Mesh Trim();
    // Both, in sub-mesh order, made once.
    static const std::vector<std::shared_ptr<const Engine::Mesh>>& Body();

    // The body material of new-style skins (textured by the draw) and the coloured one of
    // old-style skins (its trim in a darker grey); both through the body shader.
    static std::shared_ptr<const Engine::Material> BodyMaterial();
    static std::shared_ptr<const Engine::Material> ColoredMaterial();

    // Paint pattern number variant, light grey so the car's colour tints it: 0 plain with a
    // seam at each strip's end, higher numbers with chevrons.
    static Engine::Image PaintImage(int variant);
    // Textures of the current window for variants 0 .. count - 1 (at least), made once per
    // window; empty while no window is open.
    static const std::vector<std::shared_ptr<const Engine::Texture>>& Textures(int count);
};

} // namespace Roadix
