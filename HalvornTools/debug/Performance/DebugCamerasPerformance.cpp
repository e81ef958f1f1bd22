/*
 * Lists the scenes' cameras in a dropdown and lets a toggle switch the chosen one. Both controls
 * end in UpdateView, which rebuilds the camera list, the dropdown entries and the status text
 * together, so a dropdown index is also an index into cams. The programChange flag keeps the
 * controls' own updates from being taken for user input.
 */
#include "HalvornTools/debug/Performance/DebugCamerasPerformance.h"

#include "HalvornTools/Utils/UtilsTemplates.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"

namespace HalvornTools::DebugTools {

void DebugCamerasPerformance::Awake()
{
    Engine::Ref<DebugCamerasPerformance> self(this);
    if (auto* selector = camerasSelector.Get())
        subscriptions_ += selector->onValueChanged.Subscribe([self](int ind) {
            if (auto* view = self.Get()) view->OnCameraIndChanged(ind);
        });
    if (auto* toggle = selectedOn.Get())
        subscriptions_ += toggle->onValueChanged.Subscribe([self](bool on) {
            if (auto* view = self.Get()) view->OnEnabledChanged(on);
        });
}

void DebugCamerasPerformance::UpdateView()
{
    auto* selector = camerasSelector.Get();
    // Read before ClearOptions so the choice can be restored after the rebuild.
    const int ind = selector ? selector->value() : 0;
    cams.clear();
    for (auto* camera : Utils::FindSceneObjectsWithInactive<Engine::Camera>()) cams.emplace_back(camera);

    std::vector<std::string> options;
    int enabled = 0;
    for (const auto& camera : cams) {
        const bool on = camera->isActiveAndEnabled();
        enabled += on;
        options.push_back(camera->gameObject()->name() + " " + (on ? "on" : "off"));
    }
    if (selector) {
        selector->ClearOptions();
        selector->AddOptions(options);
        // With three cameras, index 2 stays and index 3 falls back to 0.
        selector->SetValue(ind >= 0 && ind < static_cast<int>(cams.size()) ? ind : 0);
        selector->RefreshShownValue();
    }
    if (auto* label = status.Get()) label->text = Engine::Format("{0} cameras, {1} enabled", static_cast<int>(cams.size()), enabled);
}

Engine::Camera* DebugCamerasPerformance::Selected() const
{
    auto* selector = camerasSelector.Get();
    if (!selector) return nullptr;
    const int ind = selector->value();
    if (ind < 0 || ind >= static_cast<int>(cams.size())) return nullptr;
    return cams[static_cast<std::size_t>(ind)].Get();
}

void DebugCamerasPerformance::OnCameraIndChanged(int)
{
    if (programChange) return;
    programChange = true;
    // The camera is looked up before UpdateView refills cams, while the index still refers to the
    // entries the user saw.
    if (Engine::Camera* camera = Selected()) {
        if (auto* toggle = selectedOn.Get()) toggle->SetIsOn(camera->isActiveAndEnabled());
        UpdateView();
    }
    programChange = false;
}

void DebugCamerasPerformance::OnEnabledChanged(bool enabled)
{
    if (programChange) return;
    programChange = true;
    if (Engine::Camera* camera = Selected()) {
        // Both the component and its object are switched, since the entry reads "on" only when the
        // camera is enabled and its object active.
        camera->SetEnabled(enabled);
        camera->gameObject()->SetActive(enabled);
        UpdateView();
    }
    programChange = false;
}

} // namespace HalvornTools::DebugTools
