/*
 * Offers the scenes' root canvases in a dropdown and switches the chosen one with a toggle.
 * UpdateView scans the scenes again and refills canvases and the options in the same order;
 * Selected relies on that order to turn the dropdown value back into a canvas. The two change
 * handlers share programChange, so neither reacts to changes the other makes.
 */
#include "HalvornTools/debug/Performance/DebugCanvasPerformance.h"

#include "HalvornTools/Utils/UtilsTemplates.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"

namespace HalvornTools::DebugTools {

void DebugCanvasPerformance::Awake()
{
    // The callbacks hold a Ref instead of this, and do nothing once Get returns null.
    Engine::Ref<DebugCanvasPerformance> self(this);
    if (auto* dropdown = selector.Get())
        subscriptions_ += dropdown->onValueChanged.Subscribe([self](int ind) {
            if (auto* view = self.Get()) view->OnIndChanged(ind);
        });
    if (auto* toggle = selectedOn.Get())
        subscriptions_ += toggle->onValueChanged.Subscribe([self](bool on) {
            if (auto* view = self.Get()) view->OnEnabledChanged(on);
        });
}

void DebugCanvasPerformance::UpdateView()
{
    auto* dropdown = selector.Get();
    const int ind = dropdown ? dropdown->value() : 0;
    canvases.clear();
    // Nested canvases are left out, as is any name containing "Template"; the match is
    // case-sensitive, so "template" would be listed.
    for (auto* canvas : Utils::FindSceneObjectsWithInactive<Engine::UI::Canvas>())
        if (canvas->isRootCanvas() && canvas->gameObject()->name().find("Template") == std::string::npos)
            canvases.emplace_back(canvas);

    std::vector<std::string> options;
    int enabled = 0;
    for (const auto& canvas : canvases) {
        const bool on = canvas->isActiveAndEnabled();
        enabled += on;
        options.push_back(canvas->gameObject()->name() + " " + (on ? "on" : "off"));
    }
    if (dropdown) {
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
        dropdown->SetValue(ind >= 0 && ind < static_cast<int>(canvases.size()) ? ind : 0);
        dropdown->RefreshShownValue();
    }
    if (auto* label = status.Get()) label->text = Engine::Format("{0} canvases, {1} enabled", static_cast<int>(canvases.size()), enabled);
}

Engine::UI::Canvas* DebugCanvasPerformance::Selected() const
{
    auto* dropdown = selector.Get();
    if (!dropdown) return nullptr;
    const int ind = dropdown->value();
    // An empty list makes every index fail here, so the handlers leave the controls alone.
    if (ind < 0 || ind >= static_cast<int>(canvases.size())) return nullptr;
    return canvases[static_cast<std::size_t>(ind)].Get();
}

void DebugCanvasPerformance::OnIndChanged(int)
{
    if (programChange) return;
    programChange = true;
    if (Engine::UI::Canvas* canvas = Selected()) {
        // Copies the canvas's state into the toggle; the flag set above stops OnEnabledChanged
        // from writing it back.
        if (auto* toggle = selectedOn.Get()) toggle->SetIsOn(canvas->isActiveAndEnabled());
        UpdateView();
    }
    programChange = false;
}

void DebugCanvasPerformance::OnEnabledChanged(bool enabled)
{
    if (programChange) return;
    programChange = true;
    if (Engine::UI::Canvas* canvas = Selected()) {
        canvas->SetEnabled(enabled);
        canvas->gameObject()->SetActive(enabled);
        UpdateView();
    }
    programChange = false;
}

} // namespace HalvornTools::DebugTools
