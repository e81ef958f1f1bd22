#pragma once

// ICarFollowCamera: what the player's car tells the follow camera: its width factor, which
// the camera eases its distance toward, and, at spawn, to take it at once; and what every car
// asks of it before drawing its body: is a point on screen.

#include "platform/engine/math/Vector3.h"

namespace Roadix {

class ICarFollowCamera {
public:
    virtual ~ICarFollowCamera() = default;
    virtual void SetZoom(float zoom) = 0;
    // Takes the current zoom at once, without easing.
    virtual void ForceRecalc() = 0;
    // The point's viewport position within 0 .. 1 on both axes (depth not tested); a camera
    // that cannot tell sees everything.
    virtual bool PointInFrustum(Engine::Vector3 point) const
    {
        (void)point;
        return true;
    }
};

} // namespace Roadix
