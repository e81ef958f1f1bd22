#pragma once

// ISteeringInput: what the player's car reads of the on-screen joystick each frame. The
// arena's Joystick implements it; the car takes it from the scene's container.

#include "platform/engine/math/Vector2.h"

namespace Roadix {

class ISteeringInput {
public:
    virtual ~ISteeringInput() = default;
    // The knob's offset from the base in screen units while a drag runs, else zero; not
    // normalised (the car only uses its direction).
    virtual Engine::Vector2 GetDir() const = 0;
    // A second touch asks for acceleration (the joystick's secondTapActive).
    virtual bool AccelerateRequested() const = 0;
};

} // namespace Roadix
