/*
 * Registers the arena's core services, the car factory and whichever scene objects the caller put
 * in SceneReferences. The cameras, joystick and minimap may be null and then get no binding, so
 * code that resolves them must cope with their absence. The settings are dereferenced without a
 * test and must be set.
 */
#include "game/arena/Installers/MainInstaller.h"

#include "game/arena/AI/AIManager.h"
#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Game/CarSpawner.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Input/Joystick.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"
#include "platform/engine/sdl/Camera.h"

namespace Roadix {

void MainInstaller::InstallBindings(Di::Container& container)
{
    container.Bind<CollisionEngine, ICollisionEngine, Di::ITickable>().AsSingle().NonLazy();
    container.Bind<MapGenerator>().FromNewComponentOnNewGameObject().AsSingle();
    container.Bind<GameManager, Di::IInitializable>().AsSingle().NonLazy();
    if (scene_.mainCamera) container.Bind<Engine::Camera>().FromInstance(*scene_.mainCamera);
    // One object is bound twice, as the concrete camera and as the interface, so a class can
    // depend on ICarFollowCamera alone.
    if (scene_.playerCamera) {
        container.Bind<PlayerCamera>().FromInstance(*scene_.playerCamera);
        container.Bind<ICarFollowCamera>().FromInstance(*static_cast<ICarFollowCamera*>(scene_.playerCamera));
    }
    container.Bind<Settings>().FromInstance(*scene_.settings);
    if (scene_.joystick) {
        container.Bind<Joystick>().FromInstance(*scene_.joystick);
        container.Bind<ISteeringInput>().FromInstance(*static_cast<ISteeringInput*>(scene_.joystick));
    }
    container.Bind<AIManager, Di::ITickable>().AsSingle().NonLazy();
    // The drivers steer first, then contacts are found, then everything else runs.
    container.BindExecutionOrder<CollisionEngine>(kCollisionEngineOrder);
    // Lower orders tick earlier: -20 puts the drivers ahead of the collision engine's -10, so
    // contacts are looked for after that tick's steering.
    container.BindExecutionOrder<AIManager>(kAIManagerOrder);
    container.Bind<ICarSpawner>().To<CarSpawner>().AsSingle().NonLazy();
    container.BindFactory<Car, Car::Factory>().FromNewComponentOnNewGameObject().UnderTransformGroup(kCarsGroup);
    if (scene_.minimap) container.Bind<MiniMap>().FromInstance(*scene_.minimap);
    // The id keeps this camera apart from the main one, which is bound under the same type without
    // an id.
    if (scene_.minimapCamera)
        container.Bind<Engine::Camera>().WithId(Di::Id(MapGenerator::kMinimapCameraId)).FromInstance(*scene_.minimapCamera);
}

} // namespace Roadix
