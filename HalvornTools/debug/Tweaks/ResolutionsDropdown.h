#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/sdl/Resolution.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Dropdown.h"

#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Picks one of the display's supported modes.
class ResolutionsDropdown : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Dropdown> dropdown;
    std::vector<Engine::Resolution> resolutions;

    // "<width>x<height> <refresh>Hz".
    static std::string GetResolutionString(const Engine::Resolution& resolution);

    void OnChanged(int i);

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
