/*
 * Builds simple model parts out of child objects with a MeshRenderer, a mesh and a plain coloured
 * material. Box is a Piece that uses the shared unit box, so its size is passed on as the local
 * scale.
 */
#include "game/arena/Drawing/ModelPieces.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/MeshRenderer.h"

namespace Roadix {

std::shared_ptr<const Engine::Mesh> ModelPieces::UnitBox()
{
    // Made on the first call and reused afterwards, so the boxes share one mesh and differ only in
    // their transforms.
    static const auto box = std::make_shared<const Engine::Mesh>(Engine::Mesh::Box());
    return box;
}

// Each call makes a separate material. To recolour several pieces together, pass the same pointer
// to all of them.
std::shared_ptr<Engine::Material> ModelPieces::Flat(const std::string& name, Engine::Color color, int queue)
{
    auto m = std::make_shared<Engine::Material>();
    m->name = name;
    m->color = color;
    m->renderQueue = queue;
    return m;
}

Engine::GameObject* ModelPieces::Piece(Engine::GameObject& parent, const char* name,
                                       std::shared_ptr<const Engine::Mesh> mesh,
                                       std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                                       Engine::Vector3 scale)
{
    // Parented at creation, so the position and scale set next count in the parent's space and a
    // scaled parent scales the piece too.
    Engine::GameObject* piece = Engine::GameObject::Create(name, parent.transform());
    piece->transform()->SetLocalPosition(position);
    piece->transform()->SetLocalScale(scale);
    auto* renderer = piece->AddComponent<Engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = std::move(material);
    return piece;
}

Engine::GameObject* ModelPieces::Box(Engine::GameObject& parent, const char* name,
                                     std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                                     Engine::Vector3 size)
{
    return Piece(parent, name, UnitBox(), std::move(material), position, size);
}

} // namespace Roadix
