#pragma once

#include "platform/engine/math/Color.h"

#include <vector>

namespace Roadix {

// The paint palette: colour index = list index.
struct UIGarageColorRepository {
    struct CarColor {
        Engine::Color color;
        // 0 for a standard colour, above 0 for an elite one.
        int textureId = 0;
    };
    std::vector<CarColor> colors;

    // The game's 24 colours: 20 standard hues round the colour wheel in two shades, then 4 elite ones.
    static UIGarageColorRepository Default();
};

} // namespace Roadix
