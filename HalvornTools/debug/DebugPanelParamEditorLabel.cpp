/*
 * Sets a row's caption and left margin, leaving everything untouched when the label is null or no
 * longer alive.
 */
#include "HalvornTools/debug/DebugPanelParamEditorLabel.h"

namespace HalvornTools::DebugTools {

void DebugPanelParamEditorLabel::Show(const std::string& text, int indent, Engine::UI::Text* label)
{
    if (!label || !label->IsAlive()) return;
    label->text = text;
    label->margin.x = static_cast<float>(indent * 30 + 5);
}

} // namespace HalvornTools::DebugTools
