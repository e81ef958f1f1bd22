#pragma once

#include "HalvornTools/interface/Window.h"
#include "HalvornTools/interface/WindowPrefabSettings.h"
#include "platform/engine/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace HalvornTools::ECSGame::DataMigration {

// Tells the player what is new in a version: a heading, the text and a close button.
class NewVersionWindow : public UI::Window {
public:
    static constexpr const char* kBuiltInTemplate = "NewVersionWindow";

    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> whatsNew;

    // Registers the built-in "NewVersionWindow" template (done at start-up).
    static void RegisterBuiltInTemplate();
};

// The migration module's entry for the what's-new window's template; it starts with the
// built-in one.
class WhatsNewPrefab : public UI::WindowPrefabSettings<NewVersionWindow> {
public:
    static constexpr const char* kTemplateExtension = ".prefab";

    WhatsNewPrefab();

    std::string title() const override { return "What's new window"; }
    std::string defaultPath() const override
    {
        return std::string("Assets/HalvornTools/ECSGame/ECS_SAVE_MIGRATION/NewVersionWindow") + kTemplateExtension;
    }
};

} // namespace HalvornTools::ECSGame::DataMigration
