/*
 * Builds the arrow object in code: one mesh kept for the whole program, and a new see-through
 * yellow material for each arrow the builder sets up, so recolouring one arrow leaves the others
 * alone.
 */
#include "game/arena/Car/CarArrow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/MeshRenderer.h"

#include <memory>

namespace Roadix {

namespace {

// An arrow head lying in the ground plane, pointing along +z.
std::shared_ptr<const Engine::Mesh> ArrowMesh()
{
    // Built on the first call and then shared; it is const because every arrow points at the same
    // mesh.
    static const auto mesh = [] {
        Engine::Mesh m;
        m.vertices = {{0.0f, 0.0f, 1.2f}, {0.9f, 0.0f, -0.4f}, {0.0f, 0.0f, -0.1f}, {-0.9f, 0.0f, -0.4f}};
        // Both triangles share the edge from tip to notch and wind the same way, so they face the
        // same side.
        m.triangles = {0, 1, 2, 0, 2, 3};
        return std::make_shared<const Engine::Mesh>(std::move(m));
    }();
    return mesh;
}

} // namespace

Engine::Template CarArrow::Template()
{
    return Engine::Template(kTemplateName, [](Engine::GameObject& root) {
        auto* renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer->mesh = ArrowMesh();
        auto material = std::make_shared<Engine::Material>();
        material->name = "CarArrow";
        material->color = Engine::Color(1.0f, 0.9f, 0.2f, 0.9f);
        material->renderQueue = Engine::Material::kTransparentQueue;
        renderer->material = std::move(material);
    });
}

} // namespace Roadix
