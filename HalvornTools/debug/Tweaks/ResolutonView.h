#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/sdl/Resolution.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Dropdown.h"

#include <vector>

namespace HalvornTools::DebugTools {

// Picks a smaller screen size: the current one and seven steps, each two thirds of the last.
class ResolutonView : public Engine::Behaviour {
public:
    static constexpr int kStepsCount = 8;

    Engine::Ref<Engine::UI::Dropdown> view;
    std::vector<Engine::Resolution> resolutions;

    static std::vector<Engine::Resolution> Steps(Engine::Resolution current);

    void OnChanged(int i);

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
