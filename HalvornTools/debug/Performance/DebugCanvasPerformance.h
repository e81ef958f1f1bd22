#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <vector>

namespace HalvornTools::DebugTools {

// Picks one root canvas of the loaded scenes and switches it on or off.
class DebugCanvasPerformance : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> status;
    Engine::Ref<Engine::UI::Dropdown> selector;
    Engine::Ref<Engine::UI::Toggle> selectedOn;
    std::vector<Engine::Ref<Engine::UI::Canvas>> canvases;
    bool programChange = false;

    void UpdateView();
    void OnIndChanged(int ind);
    void OnEnabledChanged(bool enabled);

    void Awake() override;
    void OnEnable() override { UpdateView(); }

private:
    Engine::UI::Canvas* Selected() const;
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
