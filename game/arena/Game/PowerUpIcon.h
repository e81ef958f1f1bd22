#pragma once

namespace Roadix {

// The countdown icon of a booster in the match's HUD, one per executor class.
enum class PowerUpIcon { Magnet, Radar, Rotation, Speed, X5, Zoom };

} // namespace Roadix
