#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/sdl/Texture.h"

#include <memory>
#include <string>

namespace Engine {

// How a mesh looks: a colour, optionally a texture it tints. Lower render queues draw
// first (a ground plane before what stands on it); within a queue, far before near.
struct Material {
    static constexpr int kBackgroundQueue = 1000;
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    Color color = Color::white;
    std::shared_ptr<const Texture> texture;
    int renderQueue = kGeometryQueue;
};

} // namespace Engine
