#pragma once

#include "HalvornTools/ECSGame/GameRoot.h"
#include "platform/di/Lifecycle.h"

namespace Reflect {
class Registry;
}

namespace Roadix {

class CarGameController;
class CarLevel;
class CarMoney;
class CarStatsController;
class ChestController;
class MapGenerator;
class PlayerMeta;
class QuestChestController;
class SkinManager;
class SkinsController;

// The game's root of the entity world: its controllers, a reset that also forgets every
// stored preference and gives a new map, and the consent check each frame.
class CarRoot : public HalvornTools::ECSGame::GameRootOf<CarRoot>, public Di::IInjectable {
public:
    PlayerMeta* DI_playerMeta = nullptr;
    SkinManager* DI_skinManager = nullptr;
    MapGenerator* mapGenerator = nullptr;
    CarLevel* playerLevel = nullptr;
    CarMoney* playerMoney = nullptr;
    SkinsController* skin = nullptr;
    CarGameController* game = nullptr;
    CarStatsController* stats = nullptr;
    ChestController* chest = nullptr;
    QuestChestController* questChest = nullptr;

    void Inject(Di::Container& container) override;

    void ResetWorld() override;
    void Update() override;

    // Describes the game's records, controllers and this root after the framework's types
    // and before the framework's own controllers, so the game's come first in update order.
    static void RegisterTypes(Reflect::Registry& registry);
};

} // namespace Roadix
