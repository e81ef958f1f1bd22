#pragma once

// ICarFollowCamera: what the player's car tells the follow camera: its width factor, which
// the camera eases its distance toward, and, at spawn, to take it at once.

namespace Roadix {

class ICarFollowCamera {
public:
    virtual ~ICarFollowCamera() = default;
    virtual void SetZoom(float zoom) = 0;
    // Takes the current zoom at once, without easing.
    virtual void ForceRecalc() = 0;
};

} // namespace Roadix
