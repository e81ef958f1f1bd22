#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/sdl/MaterialPropertyBlock.h"
#include "platform/engine/sdl/Shader.h"
#include "platform/engine/sdl/Texture.h"

#include <memory>
#include <string>

namespace Engine {

// How a mesh looks: a colour, optionally a texture it tints. Lower render queues draw
// first (a ground plane before what stands on it); within a queue, far before near. A
// material with a shader lets it place and colour the vertices; its own named values are
// what the shader reads when a draw brings none.
struct Material {
    static constexpr int kBackgroundQueue = 1000;
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    Color color = Color::white;
    std::shared_ptr<const Texture> texture;
    int renderQueue = kGeometryQueue;
    std::shared_ptr<const Shader> shader = nullptr;
    MaterialPropertyBlock properties = {};
};

} // namespace Engine
