/*
 * Describes the framework's types to the reflection registry in two stages. The first covers base
 * classes, records and texts, the second the concrete controllers, which name Controller as their
 * base and so need the first stage done. Each stage uses its first class as the mark that it has
 * already run.
 */
#include "HalvornTools/ECSGame/ECSGameTypes.h"

#include "HalvornTools/ECSGame/Upgradable/UpgradableRecords.h"

#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/ECSGame/AbstractDurableProcessSystem.h"
#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/GameTimeController.h"
#include "HalvornTools/ECSGame/GameTimeData.h"
#include "HalvornTools/ECSGame/Id.h"
#include "HalvornTools/ECSGame/IdsController.h"
#include "HalvornTools/ECSGame/OfflineType.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/ECSGame/Player/PlayerController.h"
#include "HalvornTools/ECSGame/StringChar.h"
#include "HalvornTools/ECSGame/ViewControllerBase.h"
#include "platform/ecs/UpdateOrder.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

void RegisterECSGameTypes(Reflect::Registry& registry)
{
    RegisterCoreTypes(registry);
    // Controller stands for the whole list: once it is found, everything below is skipped. A type
    // added to this function must therefore come after this check, and Controller must not be
    // registered elsewhere beforehand.
    if (registry.Find<Controller>()) return;
    registry.Class<Controller>("HalvornTools.ECSGame.Controller")
        .Base<Ecs::SystemBase>()
        .Abstract()
        .Field("deltaTime", &Controller::deltaTime)
        .Field("time", &Controller::time);
    registry.Class<ViewControllerBase>("HalvornTools.ECSGame.ViewControllerBase").Abstract();
    registry.Class<GameRoot>("HalvornTools.ECSGame.GameRoot")
        .Abstract()
        .Field("loadOnAwakeInDebug", &GameRoot::loadOnAwakeInDebug)
        .Field("saveOnPauseOrExitInDebug", &GameRoot::saveOnPauseOrExitInDebug)
        .Field("runningType", &GameRoot::runningType)
        .Field("paused", &GameRoot::paused);
    StringChar::RegisterType(registry);
    RegisterIdTypes(registry);
    RegisterOfflineType(registry);
    GameTimeData::RegisterType(registry);
    Player::RegisterPlayerTypes(registry);
    Player::Money::RegisterPlayerMoneyTypes(registry);
    Player::Level::RegisterPlayerLevelTypes(registry);
    Upgradable::RegisterUpgradableTypes(registry);
    // The attribute places game time after the money controller in the update order, so it runs
    // once money has been updated.
    registry.Class<GameTimeController>("HalvornTools.ECSGame.GameTimeController")
        .Base<Controller>()
        .Abstract()
        .Attribute(Ecs::UpdateAfter<Player::Money::PlayerMoneyController>());
}

void RegisterECSGameControllers(Reflect::Registry& registry)
{
    // Makes this call sufficient by itself; when the first stage was done earlier, it changes
    // nothing.
    RegisterECSGameTypes(registry);
    // DurableProcessSystem is the mark for this stage, separate from Controller, so a game can
    // register its own types in between.
    if (registry.Find<DurableProcessSystem>()) return;
    registry.Class<DurableProcessSystem>("HalvornTools.ECSGame.DurableProcessSystem").Base<Controller>();
    registry.Class<IdsController>("HalvornTools.ECSGame.IdsController").Base<Controller>();
    registry.Class<Player::PlayerController>("HalvornTools.ECSGame.Player.PlayerController").Base<Controller>();
}

} // namespace HalvornTools::ECSGame
