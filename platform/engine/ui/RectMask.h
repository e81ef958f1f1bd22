#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Rect.h"

namespace Engine::UI {

// Clips what is drawn below its object to its rect, and pointer hits likewise. A rotated rect
// clips to its screen-aligned bounds.
class RectMask : public Behaviour {
public:
    // The clip rectangle in screen pixels.
    Rect screenRect() const;
};

} // namespace Engine::UI
