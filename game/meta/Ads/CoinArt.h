#pragma once

#include "platform/engine/math/Vector2.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}

namespace Roadix::CoinArt {

// A gold coin drawn from the built-in shapes: a disc with a darker rim and a light spot.
Engine::GameObject* Create(const std::string& name, Engine::Transform* parent, float diameter, Engine::Vector2 at);

} // namespace Roadix::CoinArt
