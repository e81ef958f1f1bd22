#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "platform/ecs/Entity.h"

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame::Player {

// Tag of the one player entity, which carries the player's money and level.
struct IsPlayer {
    bool ignored = false;
};

// Creates the player entity in a new world.
class PlayerController : public Controller {
public:
    void InitDefault() override;
    // The one entity tagged IsPlayer; throws the single-entity error unless exactly one is.
    static Ecs::Entity entity();
};

// Describes IsPlayer unless it is described already.
void RegisterPlayerTypes(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame::Player
