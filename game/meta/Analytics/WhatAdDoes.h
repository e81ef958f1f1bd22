#pragma once

#include <string>

namespace Roadix {

// The game's ad placements; the value names are the placement names analytics reports.
enum class WhatAdDoes : int {
    get_coins = 0,
    get_x5_size = 1,
    try_again = 2,
    finish_level = 3,
    get_last_chance = 4,
    timemode_time_is_up = 5,
    get_quest_chest_bonus = 6,
    reward_doubling = 7,
};

std::string PlacementName(WhatAdDoes placement);

} // namespace Roadix
