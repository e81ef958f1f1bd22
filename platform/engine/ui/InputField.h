#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"

#include <string>

namespace Engine::UI {

class Graphic;
class Text;

// A one-line text entry. A press selects it and starts editing: typed text (SDL text input)
// is appended, backspace removes the last character, return ends the edit; a press elsewhere
// ends it too. onValueChanged follows every change of the text (typed or set by code),
// onEndEdit reports the text once each edit ends. The placeholder shows while the text is
// empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    // Most characters kept; 0: no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the text changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (onEndEdit) when one is running.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    InputField() = default;
    // An edit in progress belongs to one field.
    InputField(const InputField& other);

private:
    void Set(const std::string& value, bool notify);
    bool Accepts(const std::string& current, const std::string& character) const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

} // namespace Engine::UI
