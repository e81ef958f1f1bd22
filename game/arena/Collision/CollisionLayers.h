#pragma once

namespace Roadix {

// Collision layers of the arena. A mask of -1 matches every layer; any other mask matches
// exactly the layer of that number (it is not a bit mask).
struct CollisionLayers {
    static constexpr int kEverything = -1;
    static constexpr int kBonus = 10;   // bonus items
    static constexpr int kSolid = 11;   // car body points, the map border, obstacle props
    static constexpr int kCarHead = 12; // car heads
    static constexpr int kSensor = 50;  // car magnet circles, computer drivers' sensing circles
};

} // namespace Roadix
