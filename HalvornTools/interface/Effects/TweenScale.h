#pragma once

#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace HalvornTools::UI {

// Uniform scale from 1 at rest to tgtScale at progress 1.
class TweenScale : public TweenInTime {
public:
    Engine::Ref<Engine::Transform> tgt;
    float tgtScale = 1.0f;

    void OnProgress(float progress) override;
    using TweenInTime::OnProgress;
};

} // namespace HalvornTools::UI
