#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/math/Vector3.h"

namespace HalvornTools {

// Tells a drag from a tap: a touch (or the held primary mouse button) that moves farther than
// dragThreshold of the shorter screen side from where it began is a drag, and counts as one
// until delayAfterDragging seconds of game time after it ends.
class TouchMovedRecently : public ComponentHasInstance<TouchMovedRecently> {
public:
    Engine::Vector3 tapStartPos;
    bool inTap = false;
    float dragThreshold = 0.03f;
    float dragThresholdPxSqr = 0.0f;
    bool inDraggingTap = false;
    float draggingTapFinishTime = 0.0f;
    float delayAfterDragging = 0.2f;

    bool movedRecently() const;

    void Start() override;
    void Update() override;
};

} // namespace HalvornTools
