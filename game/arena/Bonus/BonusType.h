#pragma once

#include <cstdint>
#include <string>

namespace Roadix {

// What a bonus item is. There is no value 0.
enum class BonusType : std::int32_t {
    Food = 1,
    Coin = 2,
    Speed = 3,
    Vision = 4,
    Magnet = 5,
    Multiplier = 6,
    Maneuverability = 7,
    Radar = 8,
};

inline constexpr BonusType kAllBonusTypes[] = {BonusType::Food,       BonusType::Coin,  BonusType::Speed,
                                               BonusType::Vision,     BonusType::Magnet, BonusType::Multiplier,
                                               BonusType::Maneuverability, BonusType::Radar};

// The value's name ("Food"), or its number for a value outside the enum.
std::string BonusTypeName(BonusType type);

} // namespace Roadix
