/*
 * Makes a rect follow one of two reference rects, chosen by the screen's shape. The choice is made
 * afresh each frame with no record of the last one, so a rotated screen or a moved reference shows
 * at the next update.
 */
#include "HalvornTools/interface/OrientationFromRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace HalvornTools::UI {

using Engine::UI::RectTransform;

RectTransform* OrientationFromRect::curr()
{
    if (!_curr) _curr = Engine::Ref<RectTransform>(RectTransform::Of(gameObject()));
    return _curr.Get();
}

void OrientationFromRect::Set(RectTransform* curr, const RectTransform* value)
{
    // With the chosen reference unset, the rect keeps its last placement.
    if (!curr || !value) return;
    curr->SetPosition(value->position());
    // Anchored position and size delta are relative to the anchors, so the anchors are set before
    // them.
    curr->SetAnchorMin(value->anchorMin());
    curr->SetAnchorMax(value->anchorMax());
    curr->SetAnchoredPosition(value->anchoredPosition());
    curr->SetSizeDelta(value->sizeDelta());
}

void OrientationFromRect::Apply()
{
    const bool portrait = Engine::Screen::width() < Engine::Screen::height();
    Set(curr(), portrait ? vertical.Get() : horizontal.Get());
}

void OrientationFromRect::Awake() { Apply(); }

void OrientationFromRect::Update() { Apply(); }

} // namespace HalvornTools::UI
