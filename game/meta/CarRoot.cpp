/*
 * Ties the game's own services and controllers to the shared game root. Inject fetches the
 * progress, skin and map services that other code reaches through the root, while Update and
 * ResetWorld add the game's steps around the base class's own. RegisterTypes describes the
 * controllers and the root's fields to the reflection registry.
 */
#include "game/meta/CarRoot.h"

#include "HalvornTools/ECSGame/ECSGameTypes.h"
#include "HalvornTools/GDPR/GDPRWindow.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/meta/CarGameController.h"
#include "game/meta/CarGameTimeController.h"
#include "game/meta/CarLevel.h"
#include "game/meta/CarMoney.h"
#include "game/meta/CarStatsController.h"
#include "game/meta/CarsRateApp.h"
#include "game/meta/ChestController.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/RateUsData.h"
#include "game/meta/Skins/SkinManager.h"
#include "game/meta/Skins/SkinsController.h"
#include "platform/di/Container.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/reflect/Registry.h"

namespace Roadix {

using HalvornTools::ECSGame::GameRoot;

void CarRoot::Inject(Di::Container& container)
{
    // A service the container does not have leaves its pointer null, so users of these fields test
    // them first, as ResetWorld does with mapGenerator and CarLevel with DI_playerMeta.
    DI_playerMeta = container.TryResolve<PlayerMeta>();
    DI_skinManager = container.TryResolve<SkinManager>();
    mapGenerator = container.TryResolve<MapGenerator>();
}

void CarRoot::ResetWorld()
{
    if (mapGenerator != nullptr) {
        // The old map is cleared before a new one is generated; without a generator the rest of
        // the reset still runs.
        mapGenerator->Clear();
        mapGenerator->Generate();
    }
    // This empties the whole preference store, so the analytics level and continue counts return
    // to 0 as well. It comes before the base reset, so whatever that step may write to the
    // preferences is not wiped.
    Engine::PlayerPrefs::DeleteAll();
    GameRoot::ResetWorld();
}

void CarRoot::Update()
{
    GameRoot::Update();
    // Asked on every update, after the base class has had its turn; the window itself decides
    // whether it is needed.
    HalvornTools::GDPR::GDPRWindow::ShowIfNeeded();
}

void CarRoot::RegisterTypes(Reflect::Registry& registry)
{
    // The shared types go in ahead of the game types that name them as bases. This call runs each
    // time, before the check for an earlier registration.
    HalvornTools::ECSGame::RegisterECSGameTypes(registry);
    // CarRoot is registered after the game's other types, so finding it means those are in the
    // registry already and must not be added twice.
    if (registry.Find<CarRoot>()) return;
    CarStats::RegisterType(registry);
    RegisterSkinRecords(registry);
    RateUsData::RegisterType(registry);
    ChestController::RegisterType(registry);
    QuestChestController::RegisterType(registry);
    using HalvornTools::ECSGame::Controller;
    registry.Class<CarGameController>("Roadix.CarGameController").Base<Controller>();
    registry.Class<CarGameTimeController>("Roadix.CarGameTimeController")
        .Base<HalvornTools::ECSGame::GameTimeController>();
    registry.Class<CarLevel>("Roadix.CarLevel").Base<HalvornTools::ECSGame::Player::Level::PlayerLevelController>();
    registry.Class<CarMoney>("Roadix.CarMoney").Base<HalvornTools::ECSGame::Player::Money::PlayerMoneyController>();
    registry.Class<CarStatsController>("Roadix.CarStatsController").Base<Controller>();
    registry.Class<ChestController>("Roadix.ChestController").Base<Controller>();
    registry.Class<QuestChestController>("Roadix.QuestChestController").Base<Controller>();
    registry.Class<SkinsController>("Roadix.SkinsController").Base<Controller>();
    registry.Class<CarsRateApp>("Roadix.CarsRateApp").Base<Controller>();
    // The strings are the names the registry knows the fields by, set apart from the C++ members:
    // renaming a member leaves its registered name as it was.
    registry.Class<CarRoot>("Roadix.CarRoot")
        .Base<GameRoot>()
        .Field("playerLevel", &CarRoot::playerLevel)
        .Field("playerMoney", &CarRoot::playerMoney)
        .Field("skin", &CarRoot::skin)
        .Field("game", &CarRoot::game)
        .Field("stats", &CarRoot::stats)
        .Field("chest", &CarRoot::chest)
        .Field("questChest", &CarRoot::questChest);
    HalvornTools::ECSGame::RegisterECSGameControllers(registry);
}

} // namespace Roadix
