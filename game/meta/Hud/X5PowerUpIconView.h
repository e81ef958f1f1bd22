#pragma once

#include "game/meta/Hud/PowerUpIconViewBase.h"

namespace Roadix {

// The HUD's countdown icon of the food multiplier booster.
class X5PowerUpIconView final : public PowerUpIconViewBase<X5PowerUpIconView> {};

} // namespace Roadix
