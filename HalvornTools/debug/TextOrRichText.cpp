/*
 * Reads and writes go through Target on each call, so a label assigned or swapped later is picked
 * up without further setup.
 */
#include "HalvornTools/debug/TextOrRichText.h"

namespace HalvornTools::DebugTools {

std::string TextOrRichText::text() const
{
    Engine::UI::Text* target = Target();
    return target ? target->text : std::string();
}

void TextOrRichText::SetText(const std::string& value)
{
    if (Engine::UI::Text* target = Target()) target->text = value;
}

} // namespace HalvornTools::DebugTools
