/*
 * Holds the data for picturing touches: settings with two sprites, a per-touch view with its
 * animator, clips and images, and a container with the touch template and camera.
 */
#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <memory>

namespace Engine {
class Camera;
}
namespace Engine::UI {
// Declarations suffice, since the shared_ptr and Ref members only name these types; code that
// reaches into the objects needs the full definitions.
class Animator;
class Image;
class Sprite;
struct AnimationClip;
}

namespace HalvornTools::UI {

// Data of the touch visualisation module; nothing shows touches yet.
class TouchSettings : public SettingsScriptable<TouchSettings> {
public:
    std::shared_ptr<Engine::UI::Sprite> picNormal;
    std::shared_ptr<Engine::UI::Sprite> picPressed;
    bool okIfNoPics = false;

    static void RegisterType(Reflect::Registry& registry);
};

class TouchView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Animator> anim;
    // The clips are shared and stay alive as long as a view holds them, whereas the Refs can go
    // dead with their targets.
    std::shared_ptr<Engine::UI::AnimationClip> appear;
    std::shared_ptr<Engine::UI::AnimationClip> disappear;
    std::shared_ptr<Engine::UI::AnimationClip> idle;
    Engine::Ref<Engine::UI::Image> picPressed;
    Engine::Ref<Engine::UI::Image> picNotPressed;
};

class TouchesView : public ComponentHasInstance<TouchesView> {
public:
    // A template whose root carries a TouchView; none by default.
    Engine::Template touchTemplate;
    Engine::Ref<Engine::Camera> uiCamera;
    int StartCount = 2;
};

} // namespace HalvornTools::UI
