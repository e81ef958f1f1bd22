/*
 * Turns progress into a weight that rises from 0 to 1 and falls back to 0, and blends both scale
 * and colour by it. Update drives it from the elapsed time, while switching the tween on or off
 * saves or restores the graphic's colour.
 */
#include "game/arena/Effects/PressButtonTween.h"

#include "platform/engine/ui/Graphic.h"

namespace Roadix {

void PressButtonTween::OnEnabledChanged()
{
    Engine::UI::Graphic* graphic = tgtGraphics.Get();
    if (!graphic) return;
    if (enabled) startCol = graphic->color;
    else graphic->color = startCol;
}

void PressButtonTween::OnProgress(float p)
{
    float q = 0.0f;
    // With pressDuration 0.1, p = 0.05 gives 0.5 going in and p = 0.55 gives 0.5 coming back. The
    // fixed values avoid a division by zero at shares of 0 and 1.
    if (p <= pressDuration) q = pressDuration > 0.0f ? p / pressDuration : 1.0f;
    else q = pressDuration < 1.0f ? 1.0f - (p - pressDuration) / (1.0f - pressDuration) : 0.0f;
    if (Engine::Transform* target = tgt.Get()) {
        const float s = 1.0f + (tgtScale - 1.0f) * q;
        target->SetLocalScale(Engine::Vector3(s, s, s));
    }
    if (Engine::UI::Graphic* graphic = tgtGraphics.Get()) graphic->color = startCol + (tgtColor - startCol) * q;
}

void PressButtonTween::Update()
{
    TweenScale::Update();
    if (!enabled) return;
    if (elapsed() >= duration) {
        // Progress 0 puts the scale back to exactly 1 before the tween stops.
        OnProgress(0.0f);
        SetEnabled(false);
    } else {
        OnProgress(elapsed() / duration);
    }
}

} // namespace Roadix
