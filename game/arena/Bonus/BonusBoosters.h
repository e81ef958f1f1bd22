#pragma once

#include "game/arena/Bonus/BonusBoosterBase.h"
#include "game/arena/Boosters/BonusMagnetExecutor.h"
#include "game/arena/Boosters/BonusManeuverabilityExecutor.h"
#include "game/arena/Boosters/BonusMultiplierExecutor.h"
#include "game/arena/Boosters/BonusRadarExecutor.h"
#include "game/arena/Boosters/BonusSpeedExecutor.h"
#include "game/arena/Boosters/BonusVisionExecutor.h"
// The executors hold references to these; making one needs them whole.
#include "game/arena/Camera/PlayerCamera.h"
#include "platform/engine/sdl/Camera.h"

namespace Roadix {

// The six booster pick-ups, each handing over to its executor. Vision and radar change the
// player's own view, so a computer-driven car that takes them gains nothing.
class BonusSpeed : public BonusBoosterBase<BonusSpeedExecutor, BonusType::Speed> {};
class BonusVision : public BonusBoosterBase<BonusVisionExecutor, BonusType::Vision, true> {};
class BonusMagnet : public BonusBoosterBase<BonusMagnetExecutor, BonusType::Magnet> {};
class BonusMultiplier : public BonusBoosterBase<BonusMultiplierExecutor, BonusType::Multiplier> {};
class BonusManeuverability : public BonusBoosterBase<BonusManeuverabilityExecutor, BonusType::Maneuverability> {};
class BonusRadar : public BonusBoosterBase<BonusRadarExecutor, BonusType::Radar, true> {};

} // namespace Roadix
