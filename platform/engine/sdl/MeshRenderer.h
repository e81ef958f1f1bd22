#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

class Renderer;

// Draws a mesh at its scene object's transform, on the object's layer, every frame while
// enabled on an active object.
class MeshRenderer : public Behaviour {
public:
    std::shared_ptr<const Mesh> mesh;
    // Shared between renderers that look alike; give a renderer its own copy to recolour it.
    std::shared_ptr<Material> material;

    // Submits the mesh to the renderer's draw list (nothing without a mesh or material).
    void Submit(Renderer& renderer) const;

    // Enabled renderers on active objects, in the order they were enabled.
    static std::vector<MeshRenderer*> enabledRenderers();

    void OnEnable() final;
    void OnDisable() final;
};

} // namespace Engine
