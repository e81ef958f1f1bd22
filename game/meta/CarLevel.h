#pragma once

#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"

namespace Roadix {

// The player's level, on the experience curve of the progress facade.
class CarLevel : public HalvornTools::ECSGame::Player::Level::PlayerLevelController {
public:
    double GetExpForNextLevel(int currLevel) override;
};

} // namespace Roadix
