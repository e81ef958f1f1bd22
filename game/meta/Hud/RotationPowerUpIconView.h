#pragma once

#include "game/meta/Hud/PowerUpIconViewBase.h"

namespace Roadix {

// The HUD's countdown icon of the maneuverability booster.
class RotationPowerUpIconView final : public PowerUpIconViewBase<RotationPowerUpIconView> {};

} // namespace Roadix
