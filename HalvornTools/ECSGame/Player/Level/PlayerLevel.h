#pragma once

#include <cstdint>

namespace HalvornTools::ECSGame::Player::Level {

// The player's level (1 in a new world) and the experience gathered toward the next one.
struct PlayerLevel {
    std::int32_t level = 1;
    double exp = 0;
};

} // namespace HalvornTools::ECSGame::Player::Level
