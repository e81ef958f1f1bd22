/*
 * Browses the scene hierarchy one level at a time and switches objects on and off, except
 * protected ones. Enabling the view scans the roots, rebuilds the protected set and opens the top
 * level; UpdateView then redraws header and rows for whatever curr points at, after each step or
 * switch. Rows call back into ShowTransform and SetTransformEnabled, and programChange lets them
 * tell a refresh from a user's tick. Disabling the view marks the scan as stale.
 */
#include "HalvornTools/debug/SceneBrowser/SceneDisablingView.h"

#include "HalvornTools/debug/SceneBrowser/TransformView.h"
#include "HalvornTools/Utils/UtilsTemplates.h"
#include "HalvornTools/Utils/UtilsTransform.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

namespace {
// Marks the rows' updates as the view's own for as long as it lives, also when one throws.
struct ProgramChange {
    bool& flag;
    explicit ProgramChange(bool& f) : flag(f) { flag = true; }
    ~ProgramChange() { flag = false; }
};
} // namespace

const std::vector<Engine::Ref<Engine::Transform>>& SceneDisablingView::roots()
{
    InitTransformsIfNeeded();
    return roots_;
}

void SceneDisablingView::Awake()
{
    // A copy of a shown browser must scan for itself: the lists it copied protect the original.
    transformsInited = false;
    if (auto* button = backButton.Get()) {
        Engine::Ref<SceneDisablingView> self(this);
        subscriptions_ += button->onClick.Subscribe([self] {
            if (SceneDisablingView* view = self.Get()) view->OnToParentPressed();
        });
    }
}

void SceneDisablingView::OnEnable()
{
    InitTransformsIfNeeded();
    curr.Reset();
    UpdateView();
}

void SceneDisablingView::OnDisable() { transformsInited = false; }

void SceneDisablingView::InitTransformsIfNeeded()
{
    // While the flag stands there is no new scan, so a root created meanwhile appears only after
    // the view is closed and reopened.
    if (transformsInited) return;
    transformsInited = true;
    auto old = std::move(roots_);
    roots_.clear();
    for (Engine::Transform* root : Utils::GetAllEnabledRootTransformsOnScene()) roots_.emplace_back(root);
    // Roots switched off earlier are not found by the scan; keep them so they can be switched on.
    for (const auto& root : old) {
        Engine::Transform* alive = root.Get();
        // An object that has been given a parent since is no longer a root; it is reached through
        // that parent instead.
        if (!alive || alive->parent()) continue;
        if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
    }
    UpdateProtectedTransforms();
}

void SceneDisablingView::ProtectTransformAndParents(Engine::Transform* transform)
{
    // Ancestors are included because switching one off would take the object with it. For Root >
    // Menu > Panel all three enter the set.
    for (; transform; transform = transform->parent()) protectedTransforms.insert(Engine::Ref<Engine::Transform>(transform));
}

void SceneDisablingView::UpdateProtectedTransforms()
{
    protectedTransforms.clear();
    ProtectTransformAndParents(transform());

    eventSystems_.clear();
    // Switching off an event system could cut the input that the browser itself needs to switch it
    // back on.
    for (auto* system : Engine::Object::FindObjectsOfType<Engine::UI::EventSystem>(false)) {
        eventSystems_.emplace_back(system);
        ProtectTransformAndParents(system->transform());
    }

    // A canvas outside overlay mode names the camera that draws it; for an overlay canvas, or when
    // no canvas is found, the main camera is protected instead.
    Engine::Camera* camera = nullptr;
    auto* canvas = Engine::UI::Canvas::Of(this);
    if (canvas && canvas->renderMode != Engine::UI::Canvas::RenderMode::ScreenSpaceOverlay)
        camera = canvas->worldCamera.Get();
    else
        camera = Engine::Camera::main();
    debugPanelCamera_ = Engine::Ref<Engine::Camera>(camera);
    if (camera) ProtectTransformAndParents(camera->transform());
}

bool SceneDisablingView::IsProtected(const Engine::Transform* tr) const
{
    // The cast only serves to build the lookup key; the transform is not changed.
    return tr && protectedTransforms.contains(Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(tr)));
}

std::pair<int, std::string> SceneDisablingView::GetDepthPath(const Engine::Transform* shown)
{
    // The buffer is shared by all calls, so it is emptied first, and the returned pair carries its
    // own copy.
    sb.clear();
    int depth = 0;
    // Climbs from the object to its root, putting each name in front. For Root > Menu > Panel the
    // text grows from "Panel" to "Menu->Panel" to "Root->Menu->Panel", with depth 3.
    while (shown) {
        sb.insert(0, shown->gameObject()->name());
        shown = shown->parent();
        ++depth;
        if (shown) sb.insert(0, PathSeparator);
    }
    return {depth, sb};
}

void SceneDisablingView::UpdateView()
{
    ProgramChange change(programChange);
    // If the opened object has been destroyed this is null, and the view falls back to the top
    // level.
    Engine::Transform* shown = curr.Get();
    const auto [depth, path] = GetDepthPath(shown);
    if (auto* label = depthLabel.Get()) label->text = std::to_string(depth);
    if (auto* label = pathLabel.Get()) label->text = path;
    if (auto* back = backParent.Get()) back->SetActive(shown != nullptr);

    transformModels.clear();
    if (!shown) {
        InitTransformsIfNeeded();
        for (const auto& root : roots_)
            if (root.IsAlive()) transformModels.push_back(root);
    } else {
        for (int i = 0; i < shown->childCount(); ++i) transformModels.emplace_back(shown->GetChild(i));
    }

    auto* rowTemplate = transformTemplate.Get();
    if (!rowTemplate) return;
    Utils::UpdateTemplatesList<TransformView>(transformViews, transformModels, rowTemplate, viewsParent.Get(),
                                              [this](const Engine::Ref<Engine::Transform>& model, TransformView* row) {
                                                  row->Show(model.Get(), this);
                                              });
}

void SceneDisablingView::ShowTransform(Engine::Transform* newCurr)
{
    curr = Engine::Ref<Engine::Transform>(newCurr);
    UpdateView();
}

void SceneDisablingView::OnToParentPressed()
{
    Engine::Transform* shown = curr.Get();
    // A root has no parent, so going up from one gives the empty reference that stands for the top
    // level.
    curr = Engine::Ref<Engine::Transform>(shown ? shown->parent() : nullptr);
    UpdateView();
}

void SceneDisablingView::SetTransformEnabled(Engine::Transform* shown, bool enabled)
{
    // A request that matches the object's own flag ends here, with no redraw and no event.
    if (!shown || !shown->IsAlive() || IsProtected(shown) || shown->gameObject()->activeSelf() == enabled) return;
    shown->gameObject()->SetActive(enabled);
    // Rows are redrawn before the handlers run, so a handler that reads the view finds the new
    // state.
    UpdateView();
    if (onSetTransformEnabled.HasHandlers()) onSetTransformEnabled.Invoke(shown, enabled);
}

} // namespace HalvornTools::DebugTools
