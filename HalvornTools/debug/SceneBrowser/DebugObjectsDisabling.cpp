#include "HalvornTools/debug/SceneBrowser/DebugObjectsDisabling.h"

#include "HalvornTools/Utils/UtilsTemplates.h"

namespace HalvornTools::DebugTools {

void DebugObjectsDisabling::Update()
{
    if (auto* rowTemplate = toggleTemplate.Get()) {
        std::vector<std::string> names;
        for (const auto& [name, objects] : DebugDisablerToggleView::goToDisable()) names.push_back(name);
        Utils::UpdateTemplatesList<DebugDisablerToggleView>(
            shown, names, rowTemplate, transform(),
            [](const std::string& name, DebugDisablerToggleView* row) { row->Show(name); });
    }
    // Flipped every frame so the layout is rebuilt for rows that appeared.
    if (auto* group = layout.Get()) group->SetEnabled(!group->enabled());
}

} // namespace HalvornTools::DebugTools
