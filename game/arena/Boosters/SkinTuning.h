#pragma once

namespace Roadix {

// The player's tuning levels of the boosters for the active skin and colour (the meta game's
// skin manager keeps them); each level lengthens that booster on the player's car.
struct SkinTuning {
    int speed = 0;
    int rotation = 0;
    int x5 = 0;
    int magnet = 0;
    int radar = 0;
    int zoom = 0;
};

} // namespace Roadix
