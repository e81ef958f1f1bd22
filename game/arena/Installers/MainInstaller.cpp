#include "game/arena/Installers/MainInstaller.h"

#include "platform/engine/sdl/Camera.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Game/CarSpawner.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/Container.h"

namespace Roadix {

void MainInstaller::InstallBindings(Di::Container& container)
{
    container.Bind<CollisionEngine, ICollisionEngine, Di::ITickable>().AsSingle().NonLazy();
    container.Bind<MapGenerator>().FromNewComponentOnNewGameObject().AsSingle();
    container.Bind<GameManager, Di::IInitializable>().AsSingle().NonLazy();
    container.Bind<PlayerCamera>().FromInstance(*playerCamera_);
    container.Bind<ICarFollowCamera>().FromInstance(*static_cast<ICarFollowCamera*>(playerCamera_));
    container.Bind<Settings>().FromInstance(*settings_);
    container.BindExecutionOrder<CollisionEngine>(-10);
    container.Bind<ICarSpawner>().To<CarSpawner>().AsSingle().NonLazy();
    container.BindFactory<Car, Car::Factory>().FromNewComponentOnNewGameObject().UnderTransformGroup(kCarsGroup);
}

} // namespace Roadix
