#pragma once

#include "platform/engine/Behaviour.h"

namespace Engine::UI {

// What a layout group sees of one child: sizes that override the child's own (negative: not
// set) and whether the group leaves the child out altogether.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace Engine::UI
