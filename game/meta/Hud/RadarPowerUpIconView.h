#pragma once

#include "game/meta/Hud/PowerUpIconViewBase.h"

namespace Roadix {

// The HUD's countdown icon of the radar booster.
class RadarPowerUpIconView final : public PowerUpIconViewBase<RadarPowerUpIconView> {};

} // namespace Roadix
