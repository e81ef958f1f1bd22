/*
 * Makes the arena's templates in the constructor and binds them in InstallBindings, nine under
 * string ids and two as the sources of factories. The template members are public, so a scene can
 * replace them between those two steps; a replacement has to be assigned before InstallBindings
 * runs.
 */
#include "game/arena/Installers/PrefabInstaller.h"

#include "game/arena/Camera/MinimapDeadCarMarker.h"
#include "game/arena/Car/CarArrow.h"
#include "game/arena/Effects/BoomEffect.h"
#include "game/arena/Effects/IncomeText.h"
#include "game/arena/Map/MapTemplates.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"

namespace Roadix {

PrefabInstaller::PrefabInstaller()
    : arrowPrefab(CarArrow::Template()), boomPrefab(BoomEffect::Template()), groundPrefab(MapTemplates::Ground()),
      sandPrefab(MapTemplates::Sand()), barrelPrefab(MapTemplates::Barrel()), cactusPrefabs1(MapTemplates::Cactus(0)),
      cactusPrefabs2(MapTemplates::Cactus(1)), cactusPrefabs3(MapTemplates::Cactus(2)),
      obstaclePrefab(MapTemplates::Obstacle()), MinimapDeadCarMarker(Roadix::MinimapDeadCarMarker::Template()),
      incomeText(IncomeText::Template())
{
}

void PrefabInstaller::InstallBindings(Di::Container& container)
{
    // All these bindings share the type Engine::Template, so only the id separates them. The seven
    // map ids must match the strings in MapGenerator::Inject; with a different spelling the
    // generator keeps its own template.
    auto bind = [&](Engine::Template& prefab, const char* id) {
        container.Bind<Engine::Template>().WithId(Di::Id(id)).FromInstance(prefab);
    };
    bind(arrowPrefab, "CarArrow");
    bind(boomPrefab, "BoomEffect");
    bind(groundPrefab, "groundPrefab");
    bind(sandPrefab, "sandPrefab");
    bind(barrelPrefab, "barrelPrefab");
    bind(cactusPrefabs1, "cactusPrefabs1");
    bind(cactusPrefabs2, "cactusPrefabs2");
    bind(cactusPrefabs3, "cactusPrefabs3");
    bind(obstaclePrefab, "obstaclePrefab");
    container.BindFactory<IncomeText, IncomeText::Factory>().FromComponentInNewPrefab(incomeText).UnderTransformGroup(
        kEffectsGroup);
    // The Roadix:: qualifier is needed because the member MinimapDeadCarMarker hides the class of
    // that name here.
    container.BindFactory<Roadix::MinimapDeadCarMarker, Roadix::MinimapDeadCarMarker::Factory>()
        .FromComponentInNewPrefab(MinimapDeadCarMarker)
        .UnderTransformGroup(kMinimapMarkersGroup);
}

} // namespace Roadix
