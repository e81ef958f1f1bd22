#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Roadix {

// Profiling switches of the arena, set from its debug page.
class OptimizationSettings : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> fpsCounter;
    bool stopAllMotions = false;
    bool drawAllCars = false;
    bool disableBonusManager = false;
    bool disableCollisionEngine = false;
    bool lowGraphicsMode = false;
};

} // namespace Roadix
