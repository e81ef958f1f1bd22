#include "platform/engine/ui/InputField.h"

#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

#include <SDL.h>

namespace Engine::UI {

namespace {

std::size_t CodePoints(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void PopCodePoint(std::string& s)
{
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

void SetTextInput(bool on)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

InputField::InputField(const InputField& other)
    : Selectable(other), textComponent(other.textComponent), placeholder(other.placeholder),
      contentType(other.contentType), characterLimit(other.characterLimit), text_(other.text_)
{
}

void InputField::Set(const std::string& value, bool notify)
{
    if (value == text_) {
        Refresh();
        return;
    }
    text_ = value;
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Refresh()
{
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

bool InputField::Accepts(const std::string& current, const std::string& character) const
{
    if (characterLimit > 0 && CodePoints(current) >= static_cast<std::size_t>(characterLimit)) return false;
    if (contentType == ContentType::Standard) return true;
    if (character.size() != 1) return false;
    const char c = character[0];
    if (c >= '0' && c <= '9') return true;
    if (c == '-') return current.empty();
    if (contentType == ContentType::DecimalNumber && (c == '.' || c == ','))
        return current.find('.') == std::string::npos && current.find(',') == std::string::npos;
    return false;
}

void InputField::ActivateInputField()
{
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    SetTextInput(true);
}

void InputField::DeactivateInputField()
{
    if (!focused_) return;
    focused_ = false;
    SetTextInput(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update()
{
    if (!focused_) return;
    const std::string& typed = Input::Current().inputString();
    std::size_t i = 0;
    while (i < typed.size()) {
        std::size_t length = 1;
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        const std::string character = typed.substr(i, length);
        i += length;
        if (character == "\n" || character == "\r") {
            DeactivateInputField();
            if (EventSystem* system = EventSystem::current())
                if (system->currentSelectedGameObject() == gameObject()) system->SetSelectedGameObject(nullptr);
            return;
        }
        if (character == "\b") {
            if (text_.empty()) continue;
            std::string shorter = text_;
            PopCodePoint(shorter);
            SetText(shorter);
            continue;
        }
        if (static_cast<unsigned char>(character[0]) < 0x20) continue;
        if (Accepts(text_, character)) SetText(text_ + character);
        if (!focused_) return;
    }
}

} // namespace Engine::UI
