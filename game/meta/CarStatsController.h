#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "game/meta/CarStats.h"
#include "platform/ecs/Entity.h"

namespace Roadix {

// Owns the single entity that holds the player's CarStats.
class CarStatsController : public HalvornTools::ECSGame::Controller {
public:
    void InitDefault() override;
    // Fails with the framework's single-entity error when there is none or more than one.
    Ecs::Entity e() const;
    CarStats data() const;
    void SetData(const CarStats& stats);
};

} // namespace Roadix
