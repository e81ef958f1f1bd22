/*
 * Scales the target evenly on all three axes by progress: with tgtScale 1.2, progress 0.5 gives
 * scale 1.1.
 */
#include "HalvornTools/interface/Effects/TweenScale.h"

#include "platform/engine/math/Mathf.h"

namespace HalvornTools::UI {

void TweenScale::OnProgress(float progress)
{
    Engine::Transform* target = tgt.Get();
    if (!target) return;
    const float s = Engine::Mathf::Lerp(1.0f, tgtScale, progress);
    target->SetLocalScale(Engine::Vector3(s, s, s));
}

} // namespace HalvornTools::UI
