/*
 * Keeps a process-wide registry of scene objects grouped by name, and lets each row control one
 * group. Marker objects enter through Add and leave through Remove; a row looks its group up by
 * the name last given to Show. A toggle change switches the whole group, and Update rewrites the
 * counts. Objects that are gone are skipped in both.
 */
#include "HalvornTools/debug/SceneBrowser/DebugDisablerToggleView.h"

#include "HalvornTools/debug/SceneBrowser/DisablableObject.h"
#include "platform/engine/Format.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

DebugDisablerToggleView::Registry& DebugDisablerToggleView::goToDisable()
{
    static Registry registry;
    return registry;
}

void DebugDisablerToggleView::Add(DisablableObject& object)
{
    // A repeated Add does nothing, so an object is not listed or counted twice.
    if (object.registered_) return;
    object.registeredName_ = object.disablingName();
    object.registered_ = true;
    goToDisable()[object.registeredName_].emplace_back(object.gameObject());
}

void DebugDisablerToggleView::Remove(DisablableObject& object)
{
    if (!object.registered_) return;
    object.registered_ = false;
    auto entry = goToDisable().find(object.registeredName_);
    if (entry == goToDisable().end()) return;
    auto& objects = entry->second;
    auto it = std::find(objects.begin(), objects.end(), Engine::Ref<Engine::GameObject>(object.gameObject()));
    // An emptied list stays under its name, so its row remains and reads "0 total 0 enabled 0
    // disabled".
    if (it != objects.end()) objects.erase(it);
}

void DebugDisablerToggleView::Awake()
{
    if (auto* control = toggle.Get()) {
        // The handler holds a Ref instead of a raw this, so a toggle that outlives the row calls
        // nothing.
        Engine::Ref<DebugDisablerToggleView> self(this);
        subscriptions_ += control->onValueChanged.Subscribe([self](bool on) {
            if (auto* row = self.Get()) row->SetEnabled(on);
        });
    }
}

void DebugDisablerToggleView::Show(const std::string& shownName)
{
    name_ = shownName;
    if (auto* label = nameLabel.Get()) label->text = shownName;
}

void DebugDisablerToggleView::SetEnabled(bool enable)
{
    auto entry = goToDisable().find(name_);
    if (entry == goToDisable().end()) return;
    // A copy: switching an object on may register further objects under the same name.
    const auto objects = entry->second;
    for (const auto& object : objects)
        if (auto* alive = object.Get()) alive->SetActive(enable);
}

std::string DebugDisablerToggleView::CountText() const
{
    // Counts by each object's own flag, so one under an inactive parent still counts as enabled.
    // Three objects with one switched off give "3 total 2 enabled 1 disabled".
    int enabled = 0, disabled = 0;
    auto entry = goToDisable().find(name_);
    if (entry != goToDisable().end())
        for (const auto& object : entry->second)
            if (auto* alive = object.Get()) (alive->activeSelf() ? enabled : disabled)++;
    return Engine::Format("{0} total {1} enabled {2} disabled", enabled + disabled, enabled, disabled);
}

void DebugDisablerToggleView::Update()
{
    if (auto* label = countLabel.Get()) label->text = CountText();
}

} // namespace HalvornTools::DebugTools
