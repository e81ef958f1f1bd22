#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace HalvornTools::UI {

// Each time it is enabled, scales its rect down (never up) so that it stays inside its parent,
// for a rect whose anchors and pivot sit at the parent's centre. An axis of zero size sets no
// limit.
class ScaleDownToFitInParent : public Engine::Behaviour {
public:
    // The uniform scale for a rect of the given size and anchored position in a parent.
    static float FitScale(Engine::Vector2 parentSize, Engine::Vector2 size, Engine::Vector2 anchoredPosition);

    void OnEnable() override;
};

} // namespace HalvornTools::UI
