#pragma once

#include "game/arena/Car/Car.h"
#include "game/arena/Game/ICarSpawner.h"
#include "platform/di/Container.h"

namespace Roadix {

class MapGenerator;
class Settings;

// Makes cars through the container's factory: the player's at a safe place, the others anywhere.
class CarSpawner final : public ICarSpawner {
public:
    using InjectConstructor = Di::InjectConstructor<Car::Factory&, Settings&, MapGenerator&>;

    CarSpawner(Car::Factory& carFactory, Settings& settings, MapGenerator& mapGenerator);

    Car* Spawn(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture, float startLength,
               const std::string& nickname) override;

private:
    Car::Factory* carFactory_;
    Settings* settings_;
    MapGenerator* mapGenerator_;
};

} // namespace Roadix
