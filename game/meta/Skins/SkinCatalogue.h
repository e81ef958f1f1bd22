#pragma once

#include "game/meta/Skins/CarSkin.h"

#include <vector>

namespace Roadix {

// The game's generated skins: each preview is a small car model of boxes whose body takes
// the car colour.
class SkinCatalogue {
public:
    static std::vector<CarSkin> Default();
};

} // namespace Roadix
