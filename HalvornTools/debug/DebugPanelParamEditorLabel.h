#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace HalvornTools::DebugTools {

// A text row of the live config editor (a group's caption, an enum's value, a list's size).
class DebugPanelParamEditorLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> title;

    void Show(const std::string& text, int indent) { Show(text, indent, title.Get()); }
    // label shows text, its left margin indent × 30 + 5; the other margins stay.
    static void Show(const std::string& text, int indent, Engine::UI::Text* label);
};

} // namespace HalvornTools::DebugTools
