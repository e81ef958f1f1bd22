/*
 * Gives tools the display title of the settings window's template and its default path,
 * Assets/HalvornTools/Settings/SettingsWindow.prefab.
 */
#include "HalvornTools/Settings/SettingsWindowTemplateSettings.h"

namespace HalvornTools {

std::string SettingsWindowTemplateSettings::title() const { return "Settings Window"; }

std::string SettingsWindowTemplateSettings::defaultPath() const
{
    return std::string("Assets/HalvornTools/Settings/SettingsWindow") + kTemplateExtension;
}

} // namespace HalvornTools
