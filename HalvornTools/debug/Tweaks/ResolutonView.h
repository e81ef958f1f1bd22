#pragma once

#include "HalvornTools/debug/Tweaks/ResolutionPicker.h"

namespace HalvornTools::DebugTools {

// Picks a smaller screen size: the current one and seven steps, each two thirds of the last.
class ResolutonView : public ResolutionPicker {
public:
    static constexpr int kStepsCount = 8;

    static std::vector<Engine::Resolution> Steps(Engine::Resolution current);

protected:
    std::vector<Engine::Resolution> List() const override;
    // The current size.
    void SelectFirst(Engine::UI::Dropdown& picker) override;
    void Apply(const Engine::Resolution& picked) override;
};

} // namespace HalvornTools::DebugTools
