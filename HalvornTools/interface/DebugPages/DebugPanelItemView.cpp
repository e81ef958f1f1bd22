/*
 * Binds a page's toggles and text fields to getter and setter functions, and creates pages from
 * their templates. An edit goes from the control through its subscription to the setter at once.
 * In the other direction the getters are read only when the page is enabled or an update method is
 * called, so a value changed elsewhere shows late. Each binding is a setup object that owns its
 * subscription.
 */
#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"

#include "HalvornTools/Utils/InvariantNumbers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Toggle.h"

#include <stdexcept>
#include <type_traits>

namespace HalvornTools::DebugTools {

// The lists of setups grow by moving: a copy would end the subscription it leaves behind.
static_assert(std::is_nothrow_move_constructible_v<DebugPanelItemView::ToggleSetup>);
static_assert(std::is_nothrow_move_constructible_v<DebugPanelItemView::TextFieldSetup>);

DebugPanelItemView::ToggleSetup::ToggleSetup(Engine::UI::Toggle* toggleControl, std::function<bool()> getter,
                                             std::function<void(bool)> setter)
    : toggle(toggleControl), get(std::move(getter)), set(std::move(setter))
{
    // Thrown before anything is subscribed; the list that AddToggle was extending stays as it was.
    if (!toggleControl) throw Engine::MissingReferenceError("AddToggle: the toggle is missing");
    // Captures a copy of the setter and not this, because the setup moves to another address when
    // its list grows. Assigning set later therefore does not change what an edit calls.
    subscription = toggleControl->onValueChanged.Subscribe([setter = set](bool value) {
        if (setter) setter(value);
    });
}

DebugPanelItemView::TextFieldSetup::TextFieldSetup(Engine::UI::InputField* inputField, std::function<std::string()> getter,
                                                   std::function<void(const std::string&)> setter)
    : input(inputField), get(std::move(getter)), set(std::move(setter))
{
    if (!inputField) throw Engine::MissingReferenceError("AddInput: the input field is missing");
    // The setter is copied here too, since this setup can move as well.
    subscription = inputField->onValueChanged.Subscribe([setter = set](const std::string& text) {
        if (setter) setter(text);
    });
}

bool DebugPanelItemView::wholeTab() const
{
    const DebugPanelPlace place = whereToShow();
    // An absent module name and an empty one count alike.
    return !place.module || place.module->empty();
}

void DebugPanelItemView::OnEnablePlaying()
{
    UpdateTogglesView();
    UpdateInputsView();
}

void DebugPanelItemView::AddToggle(Engine::UI::Toggle* toggle, std::function<bool()> get, std::function<void(bool)> set)
{
    // Binding alone does not show the value; the getter is first read at the next refresh.
    toggles.emplace_back(toggle, std::move(get), std::move(set));
}

void DebugPanelItemView::AddInput(Engine::UI::InputField* input, std::function<std::string()> get,
                                  std::function<void(const std::string&)> set)
{
    inputs.emplace_back(input, std::move(get), std::move(set));
}

void DebugPanelItemView::AddNumberInput(Engine::UI::InputField* input, std::function<int()> get,
                                        std::function<void(int)> set)
{
    // Wraps the number functions as text functions, so number fields share the text fields' path.
    // The wrapper itself is not empty, so a missing get blanks the field at each refresh, whereas
    // AddInput without a getter leaves the text alone.
    AddInput(
        input, [get] { return get ? InvariantNumbers::FormatInt(get()) : std::string(); },
        [set](const std::string& text) {
            std::int32_t value = 0;
            // Half-typed text fails as well: on the way to "-5" a lone "-" throws, and the value
            // set before it stays.
            if (!InvariantNumbers::TryParseInt32(text, value))
                throw std::invalid_argument("\"" + text + "\" is not a whole number");
            if (set) set(value);
        });
}

// Setups whose toggle is gone, or which have no getter, are skipped.
void DebugPanelItemView::UpdateTogglesView()
{
    // Without notifying: showing a value is not a tester's change.
    for (const ToggleSetup& setup : toggles)
        if (Engine::UI::Toggle* toggle = setup.toggle.Get(); toggle && setup.get) toggle->SetIsOnWithoutNotify(setup.get());
}

void DebugPanelItemView::UpdateInputsView()
{
    // Silent as for toggles, so a refresh does not send the getter's value back through the
    // setter.
    for (const TextFieldSetup& setup : inputs)
        if (Engine::UI::InputField* input = setup.input.Get(); input && setup.get)
            input->SetTextWithoutNotify(setup.get());
}

DebugPanelItemView* DebugPanelItemView::Instantiate(const DebugPanelItemView* itemTemplate, Engine::Transform* parent)
{
    if (!itemTemplate || !itemTemplate->IsAlive()) return nullptr;
    // A name that is not registered falls through to the copy at the end.
    if (!itemTemplate->templateName.empty())
        if (const Engine::Template* source = Engine::Templates::Find(itemTemplate->templateName)) {
            Engine::GameObject* root = source->Instantiate(parent);
            if (!root) return nullptr;
            if (auto* item = root->GetComponent<DebugPanelItemView>()) {
                // Passed on so that the new item can itself serve as the template of further
                // instances.
                item->templateName = itemTemplate->templateName;
                return item;
            }
            // The template built no page of this kind; its root is removed so that no stray object
            // stays under parent.
            Engine::Object::DestroyImmediate(root);
            return nullptr;
        }
    // The copy takes over templateName but not the bindings, which its own AwakePlaying has to
    // make.
    return Engine::Object::Instantiate(itemTemplate, parent);
}

} // namespace HalvornTools::DebugTools
