#pragma once

#include "HalvornTools/debug/DebugPanelParamEditorLabel.h"
#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/Utils/StringUtils.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace HalvornTools::DebugTools {

// A row of the live config editor.
class IDebugPanelParamEditor {
public:
    virtual ~IDebugPanelParamEditor() = default;
    // Reads the value anew and shows it.
    virtual void Show() = 0;
};

// A row that edits one value through get and set.
template <class T>
class DebugPanelParamEditor : public Engine::Behaviour, public IDebugPanelParamEditor {
public:
    Engine::Ref<Engine::UI::Text> title;
    std::function<T()> get;
    std::function<void(T)> set;

    void Show() override = 0;
    // Shows name at the indent, keeps get and set, shows the value.
    virtual IDebugPanelParamEditor* Init(const std::string& name, int indent, std::function<T()> getter,
                                         std::function<void(T)> setter)
    {
        name_ = name;
        DebugPanelParamEditorLabel::Show(name, indent, title.Get());
        get = std::move(getter);
        set = std::move(setter);
        Show();
        return this;
    }

protected:
    DebugPanelParamEditor() = default;
    // The getter and setter belong to the row they were bound on; a copy binds its own.
    DebugPanelParamEditor(const DebugPanelParamEditor& other) : Engine::Behaviour(other), title(other.title) {}

    std::string name_;
    Engine::Subscriptions subscriptions_;
};

// A number row: the value in an input field; each finished edit that parses is stored and the
// stored value shown again.
template <class T>
class DebugPanelNumberEditor : public DebugPanelParamEditor<T> {
public:
    Engine::Ref<Engine::UI::InputField> input;

    void Show() override
    {
        if (auto* field = input.Get(); field && this->get) field->SetTextWithoutNotify(Format(this->get()));
    }

    IDebugPanelParamEditor* Init(const std::string& name, int indent, std::function<T()> getter,
                                 std::function<void(T)> setter) override
    {
        DebugPanelParamEditor<T>::Init(name, indent, std::move(getter), std::move(setter));
        if (auto* field = input.Get()) {
            Engine::Ref<DebugPanelNumberEditor> self(this);
            this->subscriptions_ += field->onEndEdit.Subscribe([self](const std::string& text) {
                if (auto* row = self.Get()) row->OnEdited(text);
            });
        }
        return this;
    }

    virtual bool TryParse(const std::string& text, T& value) const = 0;
    virtual std::string Format(T value) const = 0;

    void OnEdited(const std::string& text)
    {
        T value{};
        if (!TryParse(text, value)) {
            // The typed text stays until the next refresh; the value is left as it was.
            Engine::Debug::LogError(Engine::Format("Config editor: \"{0}\" is not a number for {1}", text, this->name_));
            return;
        }
        if (this->set) this->set(value);
        Show();
    }

protected:
    DebugPanelNumberEditor() = default;
    DebugPanelNumberEditor(const DebugPanelNumberEditor& other) = default;
};

class DebugPanelIntEditor : public DebugPanelNumberEditor<std::int32_t> {
public:
    bool TryParse(const std::string& text, std::int32_t& value) const override
    {
        return InvariantNumbers::TryParseInt32(text, value);
    }
    std::string Format(std::int32_t value) const override { return InvariantNumbers::FormatInt(value); }
};

// "," and "." both work as the decimal point.
class DebugPanelFloatEditor : public DebugPanelNumberEditor<float> {
public:
    bool TryParse(const std::string& text, float& value) const override { return StringUtils::TryParse(text, value); }
    std::string Format(float value) const override { return InvariantNumbers::FormatGeneral(value, 7); }
};

class DebugPanelDoubleEditor : public DebugPanelNumberEditor<double> {
public:
    bool TryParse(const std::string& text, double& value) const override { return StringUtils::TryParse(text, value); }
    std::string Format(double value) const override { return InvariantNumbers::FormatGeneral(value, 15); }
};

// A bool row: a toggle; each change is stored and shown again.
class DebugPanelBoolEditor : public DebugPanelParamEditor<bool> {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;

    void Show() override
    {
        if (auto* control = toggle.Get(); control && get) control->SetIsOnWithoutNotify(get());
    }

    IDebugPanelParamEditor* Init(const std::string& name, int indent, std::function<bool()> getter,
                                 std::function<void(bool)> setter) override
    {
        DebugPanelParamEditor<bool>::Init(name, indent, std::move(getter), std::move(setter));
        if (auto* control = toggle.Get()) {
            Engine::Ref<DebugPanelBoolEditor> self(this);
            subscriptions_ += control->onValueChanged.Subscribe([self](bool value) {
                if (auto* row = self.Get()) {
                    if (row->set) row->set(value);
                    row->Show();
                }
            });
        }
        return this;
    }

    DebugPanelBoolEditor() = default;
    DebugPanelBoolEditor(const DebugPanelBoolEditor& other) = default;
};

} // namespace HalvornTools::DebugTools
