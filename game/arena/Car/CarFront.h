#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Roadix {

// On a car's head piece: its model and its mark on the minimap.
class CarFront : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> model;
    Engine::Ref<Engine::GameObject> minimapMarker;
};

} // namespace Roadix
