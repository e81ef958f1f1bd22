/*
 * Blends a graphic's colour from startCol, read in Awake, towards tgtColor by progress, and puts
 * startCol back on stopping; without a graphic no colour is read or written.
 */
#include "HalvornTools/interface/Effects/TweenColor.h"

namespace HalvornTools::UI {

void TweenColor::Awake()
{
    TweenInTime::Awake();
    if (auto* graphic = tgt.Get()) startCol = graphic->color;
}

void TweenColor::OnEnabledChanged()
{
    auto* graphic = tgt.Get();
    if (!graphic) return;
    if (enabled)
        startCol = graphic->color;
    else
        graphic->color = startCol;
}

void TweenColor::OnProgress(float progress)
{
    if (auto* graphic = tgt.Get()) graphic->color = Engine::Color::Lerp(startCol, tgtColor, progress);
}

} // namespace HalvornTools::UI
