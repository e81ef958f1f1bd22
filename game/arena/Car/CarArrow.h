#pragma once

#include "platform/engine/Template.h"

namespace Roadix {

// The flat arrow in front of the player's car that tells it apart from the others.
class CarArrow {
public:
    static constexpr const char* kTemplateName = "CarArrow";

    static Engine::Template Template();
};

} // namespace Roadix
