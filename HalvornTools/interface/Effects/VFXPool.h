#pragma once

#include "HalvornTools/interface/Effects/VFXView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <deque>

namespace HalvornTools::VFX {

// Ready copies of one effect, reused first in, first out. Copies are never destroyed; the
// pool grows by one whenever every copy is busy. Copies stay children of the pool.
class VFXPool : public Engine::Behaviour {
public:
    // The effect every copy is made from (a keyword in C++, hence the underscore).
    Engine::Ref<VFXView> template_;
    int initialCount = 10;
    // Idle copies, inactive.
    std::deque<Engine::Ref<VFXView>> inPool;

    void Show(Engine::Vector3 pos);
    // Adds one idle copy.
    void Instantiate();
    // Back at the end of the queue.
    void Return(VFXView* inst);

    void Awake() override;
};

} // namespace HalvornTools::VFX
