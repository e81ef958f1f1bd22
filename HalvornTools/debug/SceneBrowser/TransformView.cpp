/*
 * Shows one scene object as a row and passes the user's clicks to the browser that owns it. Awake
 * wires the controls, while Show can point the row at another object later, so the handlers read
 * curr and view at the moment of the click. The row switches nothing itself; the owner does that
 * and redraws.
 */
#include "HalvornTools/debug/SceneBrowser/TransformView.h"

#include "HalvornTools/debug/SceneBrowser/SceneDisablingView.h"

namespace HalvornTools::DebugTools {

void TransformView::Awake()
{
    if (auto* button = toChildrenButton.Get()) {
        Engine::Ref<TransformView> self(this);
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* row = self.Get()) row->OnToChildrenPressed();
        });
    }
    if (auto* checkbox = enabledCheckbox.Get()) {
        Engine::Ref<TransformView> self(this);
        subscriptions_ += checkbox->onValueChanged.Subscribe([self](bool) {
            if (auto* row = self.Get()) row->OnEnabledChanged();
        });
    }
}

void TransformView::Show(Engine::Transform* shown, SceneDisablingView* owner)
{
    curr = Engine::Ref<Engine::Transform>(shown);
    view = Engine::Ref<SceneDisablingView>(owner);
    if (!shown) return;
    if (auto* checkbox = enabledCheckbox.Get()) {
        // The box shows the effective state, so an object that is on itself but under an inactive
        // parent appears unticked.
        checkbox->SetIsOn(shown->gameObject()->activeInHierarchy());
        checkbox->SetInteractable(!(owner && owner->IsProtected(shown)));
    }
    if (auto* label = nameLabel.Get()) label->text = shown->gameObject()->name();
    if (auto* label = childCountLabel.Get()) label->text = std::to_string(shown->childCount());
    // An object without children would only open an empty level, so its button is hidden.
    if (auto* children = toChildrenParent.Get()) children->SetActive(shown->childCount() > 0);
}

void TransformView::OnEnabledChanged()
{
    SceneDisablingView* owner = view.Get();
    Engine::Transform* shown = curr.Get();
    auto* checkbox = enabledCheckbox.Get();
    // A change during the owner's refresh comes from Show, not from the user; passing it on would
    // start a second refresh inside the first.
    if (!owner || !shown || !checkbox || owner->programChange) return;
    // On itself but under a parent that is off: ticking cannot show it.
    if (shown->gameObject()->activeSelf() && !shown->gameObject()->activeInHierarchy()) return;
    owner->SetTransformEnabled(shown, checkbox->isOn());
}

void TransformView::OnToChildrenPressed()
{
    if (SceneDisablingView* owner = view.Get()) owner->ShowTransform(curr.Get());
}

} // namespace HalvornTools::DebugTools
