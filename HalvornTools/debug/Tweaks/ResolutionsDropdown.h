#pragma once

#include "HalvornTools/debug/Tweaks/ResolutionPicker.h"

namespace HalvornTools::DebugTools {

// Picks one of the display's supported modes; the template's selection stays as it is.
class ResolutionsDropdown : public ResolutionPicker {
public:
    // "<width>x<height> <refresh>Hz".
    static std::string GetResolutionString(const Engine::Resolution& resolution);

protected:
    std::vector<Engine::Resolution> List() const override;
    std::string Text(const Engine::Resolution& resolution) const override { return GetResolutionString(resolution); }
    void SelectFirst(Engine::UI::Dropdown&) override {}
    void Apply(const Engine::Resolution& picked) override;
};

} // namespace HalvornTools::DebugTools
