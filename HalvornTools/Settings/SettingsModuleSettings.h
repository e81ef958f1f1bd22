#pragma once

#include "HalvornTools/Settings/SettingsWindowTemplateSettings.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <memory>

namespace Engine::UI {
class Font;
class Sprite;
}

namespace HalvornTools {

// The settings window's template and its look: fonts and pictures applied to each copy when
// it is made. Assets are given in code; none by default.
class SettingsModuleSettings : public SettingsScriptable<SettingsModuleSettings> {
public:
    SettingsWindowTemplateSettings window;
    std::shared_ptr<Engine::UI::Font> headerFont;
    std::shared_ptr<Engine::UI::Font> captionFont;
    std::shared_ptr<Engine::UI::Font> infoFont;
    std::shared_ptr<Engine::UI::Sprite> windowPic;
    std::shared_ptr<Engine::UI::Sprite> crossPic;
    std::shared_ptr<Engine::UI::Sprite> onPic;
    std::shared_ptr<Engine::UI::Sprite> offPic;
    std::shared_ptr<Engine::UI::Sprite> starsPic;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
