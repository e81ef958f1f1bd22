#pragma once

#include "game/meta/Hud/PowerUpIconViewBase.h"

namespace Roadix {

// The HUD's countdown icon of the speed booster.
class SpeedPowerUpIconView final : public PowerUpIconViewBase<SpeedPowerUpIconView> {};

} // namespace Roadix
