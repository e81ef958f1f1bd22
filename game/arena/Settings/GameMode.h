#pragma once

namespace Roadix {

// The kind of match: endless, or against the clock. The game manager names it as its nested
// GameMode; the current one lives in GeneralSettings.
enum class GameMode : int {
    Infinity = 0,
    Time = 1,
};

} // namespace Roadix
