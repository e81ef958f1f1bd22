#pragma once

#include "HalvornTools/ECSGame/GameTimeController.h"

namespace Roadix {

// Counts online and offline time; the game gives no offline rewards.
class CarGameTimeController : public HalvornTools::ECSGame::GameTimeController {
public:
    void ApplyOfflineTime(float, HalvornTools::ECSGame::OfflineType) override {}
};

} // namespace Roadix
