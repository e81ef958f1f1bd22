#pragma once

#include "game/meta/Hud/PowerUpIconViewBase.h"

namespace Roadix {

// The HUD's countdown icon of the vision booster.
class ZoomPowerUpIconView final : public PowerUpIconViewBase<ZoomPowerUpIconView> {};

} // namespace Roadix
