/*
 * Builds one list per frame from the fingers, the mouse and two buttons, so the caller can treat
 * them alike. Read starts from a fresh copy of the fingers; only the buttons' state carries over
 * between frames.
 */
#include "game/arena/Input/JoystickTouches.h"

#include "platform/engine/sdl/Input.h"

namespace Roadix {

using Engine::Touch;
using Engine::TouchPhase;

const std::vector<Touch>& JoystickTouches::Read(const Engine::Input& input)
{
    touches_ = input.touches();
    if (auto mouse = input.MousePointer()) {
        mouse->fingerId = kMouseId;
        touches_.push_back(*mouse);
    }
    AddStandIn(kSpaceKeyId, input.GetKeyDown(Engine::KeyCode::Space), input.GetKeyUp(Engine::KeyCode::Space),
               input.GetKey(Engine::KeyCode::Space), space_);
    AddStandIn(kRightButtonId, input.GetMouseButtonDown(1), input.GetMouseButtonUp(1), input.GetMouseButton(1),
               rightButton_);
    return touches_;
}

void JoystickTouches::Reset()
{
    touches_.clear();
    space_ = {};
    rightButton_ = {};
}

void JoystickTouches::AddStandIn(int id, bool pressed, bool released, bool held, HeldButton& state)
{
    auto add = [&](TouchPhase phase) {
        Touch t;
        t.fingerId = id;
        t.phase = phase;
        touches_.push_back(t);
    };
    // The end still owed goes out before anything else, so a tap within one frame spans two:
    // Began, then Ended.
    if (state.endNextFrame) {
        state = {};
        add(TouchPhase::Ended);
        return;
    }
    if (pressed) {
        state.down = held;
        state.endNextFrame = !held;
        add(TouchPhase::Began);
        return;
    }
    // Only a button recorded as down reports an end, so a release that follows Reset adds nothing.
    if (released && state.down) {
        state.down = false;
        add(TouchPhase::Ended);
        return;
    }
    if (held) {
        // Held since before we listened counts as a touch already down.
        state.down = true;
        add(TouchPhase::Stationary);
    }
}

} // namespace Roadix
