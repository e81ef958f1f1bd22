#pragma once

#include "platform/engine/sdl/Touch.h"

#include <vector>

namespace Engine {
class Input;
}

namespace Roadix {

// The touches the joystick scans for its second finger, read once per frame: the real
// fingers, the mouse (while its left button drives it), and the desktop's stand-ins for a
// second finger, the space key and the right mouse button. A stand-in begins when pressed,
// stays while held and ends when released, in the phases a finger would report.
class JoystickTouches {
public:
    // Ids of the non-finger touches; fingers count from 0 and -1 means "no touch" to callers.
    static constexpr int kMouseId = -100;
    static constexpr int kSpaceKeyId = -101;
    static constexpr int kRightButtonId = -102;

    // This frame's touches; call once per frame, after the frame's input arrived.
    const std::vector<Engine::Touch>& Read(const Engine::Input& input);
    const std::vector<Engine::Touch>& touches() const { return touches_; }
    // Forgets the stand-ins' state (after the app returns from the background).
    void Reset();

private:
    struct HeldButton {
        bool down = false;
        // Pressed and released within one frame: reported as begun, then ended next frame.
        bool endNextFrame = false;
    };
    void AddStandIn(int id, bool pressed, bool released, bool held, HeldButton& state);

    std::vector<Engine::Touch> touches_;
    HeldButton space_;
    HeldButton rightButton_;
};

} // namespace Roadix
