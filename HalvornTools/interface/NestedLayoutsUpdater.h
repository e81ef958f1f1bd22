#pragma once

#include "platform/engine/Behaviour.h"

namespace HalvornTools::UI {

// Settles nested layout groups in one frame: each time it is enabled, every layout group on
// its object and the active objects below (parents first) is switched off and on again and
// its layout rebuilt at once.
class NestedLayoutsUpdater : public Engine::Behaviour {
public:
    void OnEnable() override;

private:
    // Switching its own object off and on re-enables this component: that pass does nothing.
    bool updating_ = false;
};

} // namespace HalvornTools::UI
