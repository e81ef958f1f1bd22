#pragma once

namespace Roadix {

// How a second chance was paid for.
enum class LastChanceType : int { for_coins = 0, for_ad = 1 };

} // namespace Roadix
