#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace HalvornTools::DebugTools {

class SceneDisablingView;

// One row of the scene browser: an object's on-state, name and child count.
class TransformView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Toggle> enabledCheckbox;
    Engine::Ref<Engine::UI::Text> nameLabel;
    Engine::Ref<Engine::UI::Text> childCountLabel;
    Engine::Ref<Engine::GameObject> toChildrenParent;
    // The button that opens the children, wired when the row wakes.
    Engine::Ref<Engine::UI::Button> toChildrenButton;
    Engine::Ref<Engine::Transform> curr;
    Engine::Ref<SceneDisablingView> view;

    void Show(Engine::Transform* shown, SceneDisablingView* owner);
    void OnEnabledChanged();
    void OnToChildrenPressed();

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
