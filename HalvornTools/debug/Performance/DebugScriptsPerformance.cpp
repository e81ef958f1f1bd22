/*
 * Turns game scripts off in bulk and later restores them. Awake ties the two buttons to
 * DisableAllScripts and EnableAllScripts, which share the disabled list: the first fills it, the
 * second replays and empties it. Whether that list is empty also decides which button shows, so
 * UpdateButtonsView has to follow each change to it.
 */
#include "HalvornTools/debug/Performance/DebugScriptsPerformance.h"

#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/Utils/UtilsTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>

namespace HalvornTools::DebugTools {

const std::vector<std::string>& DebugScriptsPerformance::protectedPrefixes()
{
    // The engine (its text rendering included), the debug tools and the entity package.
    static const std::vector<std::string> prefixes{"Engine::", "HalvornTools::DebugTools::", "Ecs::"};
    return prefixes;
}

void DebugScriptsPerformance::Awake()
{
    UpdateButtonsView();
    Engine::Ref<DebugScriptsPerformance> self(this);
    if (auto* button = enableButton.Get())
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->EnableAllScripts();
        });
    if (auto* button = disableButton.Get())
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->DisableAllScripts();
        });
}

void DebugScriptsPerformance::UpdateButtonsView()
{
    if (auto* button = disableButton.Get()) button->gameObject()->SetActive(scriptsEnabled());
    if (auto* button = enableButton.Get()) button->gameObject()->SetActive(!scriptsEnabled());
}

void DebugScriptsPerformance::DisableAllScripts()
{
    // A second press gathers anew but keeps what the first one switched off, so that
    // EnableAllScripts still brings those back.
    const std::vector<Engine::Ref<Engine::Behaviour>> earlier = std::move(disabled);
    disabled.clear();
    std::unordered_set<const Engine::Behaviour*> panelParts;
    if (auto* panel = GetComponentInParent<DebugPanel>(true))
        for (auto* part : panel->GetComponentsInChildren<Engine::Behaviour>(true)) panelParts.insert(part);

    for (auto* script : Utils::FindSceneObjectsWithInactive<Engine::Behaviour>()) {
        // The panel's own scripts and the event system must keep running, or the enable button
        // could no longer be pressed.
        if (panelParts.contains(script) || dynamic_cast<Engine::UI::EventSystem*>(script)) continue;
        // typeid of the dereferenced pointer yields the object's actual class, not Behaviour.
        const std::string type = Engine::TypeName(typeid(*script));
        const auto& prefixes = protectedPrefixes();
        // rfind from position 0 tests for a leading match: "Engine::UI::Text" is protected,
        // "Game::Engine::Text" is not.
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const std::string& prefix) { return type.rfind(prefix, 0) == 0; }))
            continue;
        // Scripts already off stay out of the list, so switching on again leaves them off.
        if (!script->enabled()) {
            const Engine::Ref<Engine::Behaviour> ref(script);
            // If A was switched off by the first press and B was off by itself, a second press
            // keeps A and still ignores B.
            if (std::find(earlier.begin(), earlier.end(), ref) != earlier.end()) disabled.push_back(ref);
            continue;
        }
        script->SetEnabled(false);
        disabled.emplace_back(script);
    }
    UpdateButtonsView();
}

void DebugScriptsPerformance::EnableAllScripts()
{
    for (const auto& script : disabled)
        if (auto* alive = script.Get()) alive->SetEnabled(true);
    // Emptied before the view update, which reads scriptsEnabled; left filled, the enable button
    // would stay.
    disabled.clear();
    UpdateButtonsView();
}

} // namespace HalvornTools::DebugTools
