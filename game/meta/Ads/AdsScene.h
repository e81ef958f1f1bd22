#pragma once

namespace Roadix {

class PebbloADS;

// Places the game's ads in the current scene: the ad service with its placements, the coins
// for an ad and their balance, and the coins window under the window root. The money-soak
// effect that pays out the coins is placed too while the scene has none.
class AdsScene {
public:
    static PebbloADS* Create();
};

} // namespace Roadix
