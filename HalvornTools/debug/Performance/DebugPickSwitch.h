/*
 * Gives derived panels a complete pick-and-switch control for one component type. Awake connects
 * the dropdown and toggle, and enabling the view fills the dropdown and status through UpdateView,
 * which asks Lists and plural of the derived class. A change by the user goes through OnIndChanged
 * or OnEnabledChanged to Selected, then back to UpdateView to show the new state. items and the
 * dropdown entries are built in the same order, and the index lookup depends on it.
 */
#pragma once

#include "HalvornTools/Utils/UtilsTemplates.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Picks one component of kind T in the loaded scenes (inactive ones too) from a dropdown of
// "<object> on|off" entries and switches it, with its object, on or off. The status reads
// "<n> <plural>, <m> enabled". Derived switches name the kind and may leave some out.
template <class T>
class DebugPickSwitch : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> status;
    Engine::Ref<Engine::UI::Dropdown> selector;
    Engine::Ref<Engine::UI::Toggle> selectedOn;
    // Entry i of the dropdown stands for items[i]; rebuilt as a whole by UpdateView.
    std::vector<Engine::Ref<T>> items;
    // True while a handler updates the controls, so change events raised by that are ignored.
    bool programChange = false;

    void Awake() override
    {
        Engine::Ref<DebugPickSwitch> self(this);
        if (auto* dropdown = selector.Get())
            subscriptions_ += dropdown->onValueChanged.Subscribe([self](int ind) {
                if (auto* view = self.Get()) view->OnIndChanged(ind);
            });
        if (auto* toggle = selectedOn.Get())
            subscriptions_ += toggle->onValueChanged.Subscribe([self](bool on) {
                if (auto* view = self.Get()) view->OnEnabledChanged(on);
            });
    }
    void OnEnable() override { UpdateView(); }

    void UpdateView()
    {
        auto* dropdown = selector.Get();
        // Kept from before the options are cleared, as the index is what carries the choice over;
        // if the scene's objects changed, it may then name another item.
        const int ind = dropdown ? dropdown->value() : 0;
        items.clear();
        for (T* item : Utils::FindSceneObjectsWithInactive<T>())
            if (Lists(*item)) items.emplace_back(item);

        std::vector<std::string> options;
        int enabled = 0;
        for (const auto& item : items) {
            const bool on = item->isActiveAndEnabled();
            enabled += on;
            options.push_back(item->gameObject()->name() + " " + (on ? "on" : "off"));
        }
        if (dropdown) {
            dropdown->ClearOptions();
            dropdown->AddOptions(options);
            // With four items, 3 is kept and 4 becomes 0; an empty list also gives 0.
            dropdown->SetValue(ind >= 0 && ind < static_cast<int>(items.size()) ? ind : 0);
            dropdown->RefreshShownValue();
        }
        if (auto* label = status.Get())
            label->text = Engine::Format("{0} {1}, {2} enabled", static_cast<int>(items.size()), plural(), enabled);
    }

    // Shows the picked one's state; switches nothing.
    void OnIndChanged(int)
    {
        if (programChange) return;
        programChange = true;
        // Resolved against the old items, before UpdateView replaces them.
        if (T* item = Selected()) {
            if (auto* toggle = selectedOn.Get()) toggle->SetIsOn(item->isActiveAndEnabled());
            UpdateView();
        }
        programChange = false;
    }

    void OnEnabledChanged(bool enabled)
    {
        if (programChange) return;
        programChange = true;
        if (T* item = Selected()) {
            // isActiveAndEnabled needs both, so switching only the component would leave an item
            // on an inactive object off.
            item->SetEnabled(enabled);
            item->gameObject()->SetActive(enabled);
            UpdateView();
        }
        programChange = false;
    }

protected:
    DebugPickSwitch() = default;
    DebugPickSwitch(const DebugPickSwitch&) = default;

    // The kind's plural in the status text.
    virtual std::string plural() const = 0;
    // Whether the dropdown lists this one.
    virtual bool Lists(const T&) const { return true; }

private:
    T* Selected() const
    {
        auto* dropdown = selector.Get();
        if (!dropdown) return nullptr;
        const int ind = dropdown->value();
        if (ind < 0 || ind >= static_cast<int>(items.size())) return nullptr;
        // Null as well when the item was destroyed since the last UpdateView.
        return items[static_cast<std::size_t>(ind)].Get();
    }

    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
