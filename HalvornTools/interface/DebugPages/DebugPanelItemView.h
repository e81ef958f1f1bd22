#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::UI {
class InputField;
class Toggle;
} // namespace Engine::UI

namespace HalvornTools::DebugTools {

// Where an item goes in the debug panel: items with equal tab names share a tab; the module
// name heads the item inside a tab of several items.
struct DebugPanelPlace {
    std::string tab;
    std::optional<std::string> module;
};

// A page of the debug panel. Derived pages wire their controls in AwakePlaying (after calling
// the base); bound toggles and inputs are refreshed from their getters each time the page is
// enabled. A page overriding Awake, OnEnable or Update calls the base hook.
class DebugPanelItemView : public Engine::Behaviour {
public:
    class ToggleSetup {
    public:
        // Every change of the toggle calls set with the new value.
        ToggleSetup(Engine::UI::Toggle* toggle, std::function<bool()> get, std::function<void(bool)> set);
        Engine::Ref<Engine::UI::Toggle> toggle;
        std::function<bool()> get;
        std::function<void(bool)> set;
        // Ends with the setup.
        Engine::Subscription subscription;
    };

    class TextFieldSetup {
    public:
        // Every change of the field's text calls set with the new text.
        TextFieldSetup(Engine::UI::InputField* input, std::function<std::string()> get,
                       std::function<void(const std::string&)> set);
        Engine::Ref<Engine::UI::InputField> input;
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
        Engine::Subscription subscription;
    };

    std::vector<ToggleSetup> toggles;
    std::vector<TextFieldSetup> inputs;
    // The registered template (Engine::Templates) this item was built from; empty for an item
    // made otherwise.
    std::string templateName;

    virtual DebugPanelPlace whereToShow() const = 0;
    // The item fills its tab alone: it has no module name.
    virtual bool wholeTab() const;
    // Lower comes first inside a tab; a tab is ordered by its lowest item.
    virtual float sortPriority() const { return 0; }
    virtual bool showInDebugPanel() const { return true; }
    // Called once on the item's template while the panel builds its tabs, before any page of
    // it exists: items that need a service running before their page is shown start it here.
    virtual void OnDebugPanelAwake() {}
    virtual void UpdatePlaying() {}
    // Refreshes the bound toggles, then the bound inputs.
    virtual void OnEnablePlaying();
    virtual void AwakePlaying() {}

    void Update() override { UpdatePlaying(); }
    void OnEnable() override { OnEnablePlaying(); }
    void Awake() override { AwakePlaying(); }

    void AddToggle(Engine::UI::Toggle* toggle, std::function<bool()> get, std::function<void(bool)> set);
    void AddInput(Engine::UI::InputField* input, std::function<std::string()> get,
                  std::function<void(const std::string&)> set);
    // Shows get() in decimal; each edit is parsed as a whole decimal number (sign and blanks
    // allowed) and passed to set. Text that is not a whole number throws out of the change
    // event (logged by the event) and set is not called.
    void AddNumberInput(Engine::UI::InputField* input, std::function<int()> get, std::function<void(int)> set);

    void UpdateTogglesView();
    void UpdateInputsView();

    // Upkeep of the settings' item list belongs to the editor; the running game has none.
    void UpdateAddToSettings() {}
    static void UpdateAddToSettings(const DebugPanelItemView* /*itemTemplate*/) {}

    // A new instance of the item template under parent: built afresh from its registered
    // template when it has one (so the instance's own templates are originals), else a copy.
    static DebugPanelItemView* Instantiate(const DebugPanelItemView* itemTemplate, Engine::Transform* parent);

protected:
    DebugPanelItemView() = default;
    // Bindings belong to the controls of one item; a copy binds its own.
    DebugPanelItemView(const DebugPanelItemView& other) : Engine::Behaviour(other), templateName(other.templateName) {}
};

} // namespace HalvornTools::DebugTools
