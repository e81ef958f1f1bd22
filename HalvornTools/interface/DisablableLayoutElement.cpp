/*
 * Shows or hides an element through two switches, its content and its layout entry. The overloads
 * chain: the member passes its own fields, the next switches the content, and the last finds the
 * entry and switches it.
 */
#include "HalvornTools/interface/DisablableLayoutElement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutElement.h"

namespace HalvornTools::UI {

using Engine::UI::LayoutElement;

void DisablableLayoutElement::SetShown(bool shown) { SetShown(shown, gameObject(), shownParent.Get(), layoutElement); }

void DisablableLayoutElement::SetShown(bool shown, Engine::GameObject* layoutParent, Engine::GameObject* shownParent,
                                       Engine::Ref<LayoutElement>& layoutElement)
{
    if (shownParent) shownParent->SetActive(shown);
    SetShown(shown, layoutParent, layoutElement);
}

void DisablableLayoutElement::SetShown(bool shown, Engine::GameObject* layoutParent,
                                       Engine::Ref<LayoutElement>& layoutElement)
{
    // Once filled, the Ref wins over layoutParent, so each element needs a Ref of its own; sharing
    // one would keep switching the first element's entry.
    if (!layoutElement) {
        if (!layoutParent) return;
        LayoutElement* element = layoutParent->GetComponent<LayoutElement>();
        if (!element) element = layoutParent->AddComponent<LayoutElement>();
        layoutElement = Engine::Ref<LayoutElement>(element);
    }
    layoutElement->ignoreLayout = !shown;
}

} // namespace HalvornTools::UI
