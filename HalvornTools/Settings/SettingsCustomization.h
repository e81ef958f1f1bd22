#pragma once

#include "HalvornTools/interface/WindowCustomization.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Engine::UI {
class Image;
class Text;
}

namespace HalvornTools {

// On the settings window's template: applies the fonts and pictures of SettingsModuleSettings
// when the copy is made.
class SettingsCustomization : public UI::WindowCustomization {
public:
    Engine::Ref<Engine::UI::Text> header;
    std::vector<Engine::Ref<Engine::UI::Text>> captions;
    Engine::Ref<Engine::UI::Text> info;
    Engine::Ref<Engine::UI::Image> window;
    Engine::Ref<Engine::UI::Image> cross;
    std::vector<Engine::Ref<Engine::UI::Image>> ons;
    std::vector<Engine::Ref<Engine::UI::Image>> offs;
    std::vector<Engine::Ref<Engine::UI::Image>> stars;

    void Customize() override;
};

} // namespace HalvornTools
