#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace HalvornTools::DebugTools {

// A text target that is either a plain or a rich label: the plain one when it is set.
class TextOrRichText {
public:
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::Text> _textPro;

    // Empty when the chosen label is gone.
    std::string text() const;
    // Nothing when the chosen label is gone.
    void SetText(const std::string& value);

private:
    Engine::UI::Text* Target() const { return !_text.IsEmpty() ? _text.Get() : _textPro.Get(); }
};

} // namespace HalvornTools::DebugTools
