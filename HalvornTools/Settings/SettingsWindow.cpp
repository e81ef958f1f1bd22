#include "HalvornTools/Settings/SettingsWindow.h"

#include "HalvornTools/Settings/SettingsModuleSettings.h"

namespace HalvornTools {

SettingsModuleSettings& SettingsWindow::settings() { return SettingsModuleSettings::instance(); }

void SettingsWindow::Show() { UI::Window::Show<SettingsWindow>(settings().window.windowTemplateOrNone()); }

} // namespace HalvornTools
