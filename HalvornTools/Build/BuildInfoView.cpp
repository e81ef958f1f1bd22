/*
 * Copies the composed build text into the label, or does nothing without one.
 */
#include "HalvornTools/Build/BuildInfoView.h"

#include "HalvornTools/Build/BuildInfoManager.h"

namespace HalvornTools {

void BuildInfoView::OnEnable()
{
    if (Engine::UI::Text* label = buildInfo.Get()) label->text = BuildInfoManager::buildInfo();
}

} // namespace HalvornTools
