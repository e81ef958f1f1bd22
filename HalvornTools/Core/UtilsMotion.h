#pragma once

#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

// Awaitable moves and uniform scalings of a transform over time.
namespace HalvornTools::Utils {

// Moves tr in a straight line from where it is at the call to tgtPos over duration seconds of
// game time (real time when realtime), in world space (local space when local), ending
// exactly on tgtPos. The task faults when tr is missing or destroyed on the way. Nothing
// stops a motion early, and two motions on one transform both write every frame.
Engine::Task<> MovingTo(Engine::Transform* tr, Engine::Vector3 tgtPos, float duration, bool realtime = false,
                        bool local = false);
// Scales tr uniformly from its local scale's x to tgtScale: a non-uniform start becomes
// uniform at once.
Engine::Task<> ScalingTo(Engine::Transform* tr, float tgtScale, float duration, bool realTime = false);

} // namespace HalvornTools::Utils
