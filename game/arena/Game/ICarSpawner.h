#pragma once

#include "game/arena/Car/CarSkinInfo.h"
#include "platform/engine/math/Color.h"

#include <string>

namespace Roadix {

class Car;

// Creates a car and places it on the map.
class ICarSpawner {
public:
    virtual ~ICarSpawner() = default;
    virtual Car* Spawn(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture, float startLength,
                       const std::string& nickname) = 0;
};

} // namespace Roadix
