#pragma once

#include "game/meta/Hud/PowerUpIconViewBase.h"

namespace Roadix {

// The HUD's countdown icon of the magnet booster.
class MagnetePowerUpIconView final : public PowerUpIconViewBase<MagnetePowerUpIconView> {};

} // namespace Roadix
