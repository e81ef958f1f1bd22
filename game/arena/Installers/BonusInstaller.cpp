/*
 * Registers the arena's bonuses in the container in one pass. The settings are completed first,
 * then settings, manager, mesh and material are bound, and last the factories and executors. The
 * installer keeps only a plain pointer to the settings, so they must live at least until
 * InstallBindings has run.
 */
#include "game/arena/Installers/BonusInstaller.h"

#include "game/arena/Bonus/BonusBoosters.h"
#include "game/arena/Bonus/BonusCoin.h"
#include "game/arena/Bonus/BonusFactory.h"
#include "game/arena/Bonus/BonusFood.h"
#include "game/arena/Bonus/BonusManager.h"
#include "game/arena/Bonus/BonusSceneData.h"
#include "game/arena/Settings/BonusSettings.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"

namespace Roadix {

namespace {
// Every factory is bound under the same BonusFactory contract, so the id alone tells them apart:
// BonusCoin with BonusType::Coin is reached as the BonusFactory with id Coin.
template <class TBonus> void BindFactory(Di::Container& container, BonusType type)
{
    container.Bind<BonusFactory>().To<BonusFactoryOf<TBonus>>().AsSingle().WithId(type);
}
} // namespace

BonusInstaller::BonusInstaller(BonusSettings& settings)
    : settings_(&settings), quadMesh_(std::make_shared<Engine::Mesh>(Engine::Mesh::Quad()))
{
}

void BonusInstaller::InstallBindings(Di::Container& container)
{
    // Has to run before the material binding below, which dereferences bonusMinimapMaterial and so
    // needs it set.
    BonusSceneData::FillMissing(*settings_);
    container.Bind<BonusSettings>().FromInstance(*settings_);
    container.Bind<BonusManager, ICarBonuses, Di::ITickable>().AsSingle().NonLazy();
    // The binding is given the mesh, not the shared pointer, so it takes no share in the ownership
    // that quadMesh_ holds.
    container.Bind<Engine::Mesh>().FromInstance(*quadMesh_).WithId(BonusManager::kBonusMeshId);
    container.Bind<Engine::Material>()
        .FromInstance(*settings_->bonusMinimapMaterial)
        .WithId(BonusManager::kBonusMinimapMaterialId);

    BindFactory<BonusFood>(container, BonusType::Food);
    BindFactory<BonusCoin>(container, BonusType::Coin);
    BindFactory<BonusVision>(container, BonusType::Vision);
    BindFactory<BonusMagnet>(container, BonusType::Magnet);
    BindFactory<BonusSpeed>(container, BonusType::Speed);
    BindFactory<BonusMultiplier>(container, BonusType::Multiplier);
    BindFactory<BonusManeuverability>(container, BonusType::Maneuverability);
    BindFactory<BonusRadar>(container, BonusType::Radar);

    container.Bind<BonusVisionExecutor>().AsTransient();
    container.Bind<BonusMagnetExecutor>().AsTransient();
    container.Bind<BonusSpeedExecutor>().AsTransient();
    container.Bind<BonusMultiplierExecutor>().AsTransient();
    container.Bind<BonusManeuverabilityExecutor>().AsTransient();
    container.Bind<BonusRadarExecutor>().AsTransient();
}

} // namespace Roadix
