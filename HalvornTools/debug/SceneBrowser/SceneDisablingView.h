#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace HalvornTools::DebugTools {

class TransformView;

// Walks the loaded scenes' objects and switches them on and off. The browser itself with its
// parents, the active event systems and the camera of the panel cannot be switched.
class SceneDisablingView : public Engine::Behaviour {
public:
    static constexpr const char* PathSeparator = "->";

    Engine::Ref<Engine::UI::Text> depthLabel;
    Engine::Ref<Engine::UI::Text> pathLabel;
    Engine::Ref<TransformView> transformTemplate;
    Engine::Ref<Engine::Transform> viewsParent;
    Engine::Ref<Engine::GameObject> backParent;
    // The back button, wired when the browser wakes.
    Engine::Ref<Engine::UI::Button> backButton;
    std::unordered_set<Engine::Ref<Engine::Transform>> protectedTransforms;
    bool transformsInited = false;
    // Empty: the top level.
    Engine::Ref<Engine::Transform> curr;
    bool programChange = false;
    std::vector<Engine::Ref<TransformView>> transformViews;
    std::vector<Engine::Ref<Engine::Transform>> transformModels;
    Engine::Event<Engine::Transform*, bool> onSetTransformEnabled;

    // The top-level list, scanned when needed.
    const std::vector<Engine::Ref<Engine::Transform>>& roots();
    const std::vector<Engine::Ref<Engine::UI::EventSystem>>& eventSystems() const { return eventSystems_; }
    const Engine::Ref<Engine::Camera>& debugPanelCamera() const { return debugPanelCamera_; }

    void UpdateView();
    void ShowTransform(Engine::Transform* newCurr);
    void OnToParentPressed();
    void SetTransformEnabled(Engine::Transform* shown, bool enabled);
    bool IsProtected(const Engine::Transform* tr) const;

    // (levels, names joined by "->"): the top level is (0, "").
    static std::pair<int, std::string> GetDepthPath(const Engine::Transform* shown);
    static int GetDepth(const Engine::Transform* shown) { return GetDepthPath(shown).first; }
    static std::string GetPath(const Engine::Transform* shown) { return GetDepthPath(shown).second; }

    void InitTransformsIfNeeded();
    void UpdateProtectedTransforms();
    void ProtectTransformAndParents(Engine::Transform* transform);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscriptions subscriptions_;
    std::vector<Engine::Ref<Engine::Transform>> roots_;
    std::vector<Engine::Ref<Engine::UI::EventSystem>> eventSystems_;
    Engine::Ref<Engine::Camera> debugPanelCamera_;
    static inline std::string sb;
};

} // namespace HalvornTools::DebugTools
