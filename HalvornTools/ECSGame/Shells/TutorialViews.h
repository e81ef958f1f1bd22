/*
 * Declares the scene-side pieces of a tutorial and its settings. The highlighter and the assistant
 * are single-instance components, while TutorialButton is a plain behaviour that may occur many
 * times and that the assistant refers to. None of them has logic here beyond the registration of
 * the settings.
 */
#pragma once

// Tutorial pieces for games built on the framework: scene references and one settings object.

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Engine::UI {
class Animator;
class RectTransform;
class Text;
}
namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame::Tutorial {

class TutorialButton : public Engine::Behaviour {
public:
    bool showTouch = false;
    Engine::Vector3 touchShift;
};

class Highlighter : public HalvornTools::ComponentHasInstance<Highlighter> {
public:
    Engine::Ref<Engine::UI::Text> helpText;
    Engine::Ref<Engine::UI::RectTransform> dimMaskRect;
    Engine::Vector2 margin;
};

class TutorialAssistantView : public HalvornTools::ComponentHasInstance<TutorialAssistantView> {
public:
    Engine::Ref<Engine::UI::Text> textLabel;
    Engine::Ref<Engine::GameObject> parent;
    Engine::Ref<Engine::UI::Animator> anim;
    Engine::Ref<Engine::GameObject> canCloseParent;
    float letterDelay = 0.1f;
    // TutorialButton is defined above, so this reference needs no further header to be used.
    Engine::Ref<TutorialButton> tutorialButton;
};

class TutorialSettings : public HalvornTools::SettingsScriptable<TutorialSettings> {
public:
    // RegisterType repeats this name as a string; renaming the member alone leaves the described
    // name unchanged.
    bool enabledByDefaultInDevelop = true;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::ECSGame::Tutorial
