#pragma once

#include "platform/engine/math/Color.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
struct Material;
}

namespace Roadix {

// Paints a car at spawn: the head model's renderer and the first renderer under the tail get
// their own copy of their material in the car's colour, so cars of one skin can differ.
class CarColoring {
public:
    // The recoloured materials, tail first (what the car's glow brightens).
    static std::vector<std::shared_ptr<Engine::Material>> Paint(Engine::GameObject* headModel,
                                                                 Engine::GameObject* tail, Engine::Color color);
};

} // namespace Roadix
