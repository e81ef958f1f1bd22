#pragma once

#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"

namespace Roadix {

// The player's coins: every credit is doubled, while texts show the configured amounts.
class CarMoney : public HalvornTools::ECSGame::Player::Money::PlayerMoneyController {
public:
    double incomeAdditionalMultiplier() const override { return 2; }
};

} // namespace Roadix
