#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <vector>

namespace Engine::UI {
class Graphic;
class Text;
}

namespace HalvornTools::UI {

// Declared for information notifications; nothing in the toolkit shows them yet.
class InfoNotificationSettings : public SettingsScriptable<InfoNotificationSettings> {
public:
    // A template whose root carries an InfoNotificationView; none by default.
    Engine::Template notificationTemplate;

    static void RegisterType(Reflect::Registry& registry);
};

class InfoNotificationView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> label;
    float duration = 1.0f;
    std::vector<Engine::Ref<Engine::UI::Graphic>> fadeOutItems;
};

} // namespace HalvornTools::UI
