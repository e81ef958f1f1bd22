#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/Material.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
struct Mesh;
}

namespace Roadix {

// The building blocks of the generated models (map props, car pieces, skin previews): flat
// materials and child pieces of one mesh each.
class ModelPieces {
public:
    static std::shared_ptr<const Engine::Mesh> UnitBox();
    static std::shared_ptr<Engine::Material> Flat(const std::string& name, Engine::Color color,
                                                  int queue = Engine::Material::kGeometryQueue);
    // A child of parent drawing mesh in material, placed and scaled in the parent.
    static Engine::GameObject* Piece(Engine::GameObject& parent, const char* name, std::shared_ptr<const Engine::Mesh> mesh,
                                     std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                                     Engine::Vector3 scale = Engine::Vector3::one);
    // A unit box piece of the given size.
    static Engine::GameObject* Box(Engine::GameObject& parent, const char* name, std::shared_ptr<Engine::Material> material,
                                   Engine::Vector3 position, Engine::Vector3 size);
};

} // namespace Roadix
