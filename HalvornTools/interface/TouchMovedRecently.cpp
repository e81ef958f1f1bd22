/*
 * Polls the pointer in each Update as a small state machine: a press records its start point,
 * moving past the threshold turns it into a drag, and release stamps the finish time that
 * movedRecently measures from.
 */
#include "HalvornTools/interface/TouchMovedRecently.h"

#include "platform/engine/Time.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Screen.h"

#include <algorithm>

namespace HalvornTools {

bool TouchMovedRecently::movedRecently() const
{
    return Engine::Time::time() < draggingTapFinishTime + delayAfterDragging || inDraggingTap;
}

void TouchMovedRecently::Start()
{
    const float side = static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height()));
    // On a 1080 by 1920 screen this gives 0.03 * 1080 = 32.4 pixels, kept squared so Update needs
    // no square root.
    const float threshold = dragThreshold * side;
    dragThresholdPxSqr = threshold * threshold;
}

void TouchMovedRecently::Update()
{
    const Engine::Input& input = Engine::Input::Current();
    const bool pressed = input.touchCount() > 0 || input.GetMouseButton(0);
    const Engine::Vector3 position = input.mousePosition();
    if (pressed && !inTap) {
        inTap = true;
        tapStartPos = position;
        return;
    }
    if (pressed) {
        if (!inDraggingTap && (tapStartPos - position).sqrMagnitude() > dragThresholdPxSqr) inDraggingTap = true;
        return;
    }
    if (inTap) {
        if (inDraggingTap) draggingTapFinishTime = Engine::Time::time();
        inDraggingTap = false;
        inTap = false;
    }
}

} // namespace HalvornTools
