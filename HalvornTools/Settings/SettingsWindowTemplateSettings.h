#pragma once

#include "HalvornTools/interface/WindowPrefabSettings.h"

#include <string>

namespace HalvornTools {

class SettingsWindow;

// The settings module's entry for the settings window's template.
class SettingsWindowTemplateSettings : public UI::WindowPrefabSettings<SettingsWindow> {
public:
    // Extension of template assets, for the default path tools show.
    static constexpr const char* kTemplateExtension = ".prefab";

    std::string title() const override;
    std::string defaultPath() const override;
};

} // namespace HalvornTools
