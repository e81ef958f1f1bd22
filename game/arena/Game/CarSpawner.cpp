/*
 * Creates cars through the injected factory and initialises each at a position taken from the map
 * generator. The constructor also seeds the shared random generator, so random draws made before
 * it do not follow the fixed seed.
 */
#include "game/arena/Game/CarSpawner.h"

#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Map/MapGenerator.h"

namespace Roadix {

// The references are kept as raw pointers, so all three objects must outlive the spawner.
CarSpawner::CarSpawner(Car::Factory& carFactory, Settings& settings, MapGenerator& mapGenerator)
    : carFactory_(&carFactory), settings_(&settings), mapGenerator_(&mapGenerator)
{
    ArenaSeed::Apply();
}

Car* CarSpawner::Spawn(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture, float startLength,
                       const std::string& nickname)
{
    Car* car = carFactory_->Create();
    const Engine::Vector3 position = isMe ? mapGenerator_->FindSafePlace() : mapGenerator_->RandomPos();
    car->InitCar(skin, color, activeSkinTexture, position, startLength, nickname, isMe);
    return car;
}

} // namespace Roadix
