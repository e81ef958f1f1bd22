#pragma once

#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyView.h"

namespace Roadix {

// The player's coins: the framework's money counter as it is.
class CarMoneyView : public HalvornTools::ECSGame::Player::Money::PlayerMoneyView {};

} // namespace Roadix
