#pragma once

#include <string>

namespace Engine {

// The system clipboard through SDL. Needs SDL's video subsystem; without it the clipboard
// reads as empty and writes fail.
class Clipboard {
public:
    static bool HasText();
    // The clipboard's text, empty when there is none.
    static std::string GetText();
    static bool SetText(const std::string& text);
};

} // namespace Engine
