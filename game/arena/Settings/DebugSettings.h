#pragma once

#include "platform/engine/Behaviour.h"

namespace Roadix {

// What the arena draws for debugging (paths, collision cells and circles, what drivers sense).
class DebugSettings : public Engine::Behaviour {
public:
    bool showPathLine = false;
    bool showPartsLinkPoint = false;
    bool showNodes = false;
    bool showColliders = false;
    bool showFoundTargets = false;
};

} // namespace Roadix
