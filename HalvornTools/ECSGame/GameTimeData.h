#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// How long the player has played and been away, and when the game last ran.
struct GameTimeData {
    // UTC ticks of 100 ns since 0001-01-01 of the last update; -1 before the first.
    std::int64_t lastOnlineTimestamp = -1;
    float totalOnlineTime = 0;
    float totalOfflineTime = 0;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::ECSGame
