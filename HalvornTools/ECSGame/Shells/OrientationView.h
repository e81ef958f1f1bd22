#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

#include <cstdint>

namespace HalvornTools::ECSGame::Iso {

enum class Orientation : std::int32_t { RT = 0, LB = 1, RB = 2, LT = 3 };

// An isometric orientation gizmo's settings, for games built on the framework.
class OrientationView : public Engine::Behaviour {
public:
    Orientation orientation = Orientation::RT;
    float length = 1;
    float width = 10;
    Engine::Color color{1, 0, 1, 1};
};

} // namespace HalvornTools::ECSGame::Iso
