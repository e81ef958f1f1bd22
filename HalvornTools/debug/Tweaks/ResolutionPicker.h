#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/sdl/Resolution.h"
#include "platform/engine/ui/Dropdown.h"

#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// A dropdown of screen sizes: derived pickers list them, name them, pick the one shown first
// and apply a choice. A choice outside the list is logged as an error and changes nothing.
class ResolutionPicker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Dropdown> dropdown;
    std::vector<Engine::Resolution> resolutions;

    void OnChanged(int i);

    void Awake() override;

protected:
    ResolutionPicker() = default;
    ResolutionPicker(const ResolutionPicker&) = default;

    virtual std::vector<Engine::Resolution> List() const = 0;
    virtual std::string Text(const Engine::Resolution& resolution) const { return resolution.ToString(); }
    // Selects the entry shown first (the options are in place).
    virtual void SelectFirst(Engine::UI::Dropdown& picker) = 0;
    virtual void Apply(const Engine::Resolution& picked) = 0;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
