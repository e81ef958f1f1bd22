/*
 * Maps each ad placement to the text that analytics reports for it.
 */
#include "game/meta/Analytics/WhatAdDoes.h"

namespace Roadix {

std::string PlacementName(WhatAdDoes placement)
{
    // There is no default case, so compilers that check enum switches can warn when a new
    // placement has no name here.
    switch (placement) {
    case WhatAdDoes::get_coins: return "get_coins";
    case WhatAdDoes::get_x5_size: return "get_x5_size";
    case WhatAdDoes::try_again: return "try_again";
    case WhatAdDoes::finish_level: return "finish_level";
    case WhatAdDoes::get_last_chance: return "get_last_chance";
    case WhatAdDoes::timemode_time_is_up: return "timemode_time_is_up";
    case WhatAdDoes::get_quest_chest_bonus: return "get_quest_chest_bonus";
    case WhatAdDoes::reward_doubling: return "reward_doubling";
    }
    // A value outside the enum is reported as its number, 8 as "8".
    return std::to_string(static_cast<int>(placement));
}

} // namespace Roadix
