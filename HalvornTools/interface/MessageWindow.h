#pragma once

#include "HalvornTools/interface/Window.h"
#include "HalvornTools/interface/WindowCustomization.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Template;
}
namespace Engine::UI {
class Font;
class Image;
class Sprite;
class Text;
}

namespace HalvornTools::UI {

// A one-button window that shows a text.
class MessageWindow : public Window {
public:
    static constexpr const char* kBuiltInTemplate = "MessageWindow";

    Engine::Ref<Engine::UI::Text> message;

    // The registered message window (of exactly this class, fitting the orientation), else a
    // copy of windowTemplate (none: the built-in "MessageWindow"), with the text, shown.
    // Throws std::logic_error when there is no window and no template.
    static void Show(const std::string& text, const Engine::Template* windowTemplate = nullptr);

    // Registers the built-in "MessageWindow" template (done at start-up; again after a test
    // removed it).
    static void RegisterBuiltInTemplate();
};

// Fonts and pictures for the message window's template; asset references set by code, none
// by default.
class MessageWindowSettings : public SettingsScriptable<MessageWindowSettings> {
public:
    std::shared_ptr<Engine::UI::Font> headerFont;
    std::shared_ptr<Engine::UI::Font> messageFont;
    std::shared_ptr<Engine::UI::Font> okFont;
    std::shared_ptr<Engine::UI::Sprite> windowPic;
    std::shared_ptr<Engine::UI::Sprite> buttonPic;

    static void RegisterType(Reflect::Registry& registry);
};

// On the message window's template: applies MessageWindowSettings when the copy is made.
class MessageWindowCustomization : public WindowCustomization {
public:
    Engine::Ref<Engine::UI::Text> header;
    Engine::Ref<Engine::UI::Text> message;
    Engine::Ref<Engine::UI::Text> okText;
    Engine::Ref<Engine::UI::Image> window;
    Engine::Ref<Engine::UI::Image> button;

    void Customize() override;
};

} // namespace HalvornTools::UI
