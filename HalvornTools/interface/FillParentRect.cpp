/*
 * Makes a rect cover its parent by spreading its anchors over the whole parent and zeroing the
 * offsets. One component does so once in Awake; the other looks up its rect in Awake and repeats
 * the fill each frame, overriding changes made in between.
 */
#include "HalvornTools/interface/FillParentRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace HalvornTools::UI {

using Engine::UI::RectTransform;
using Engine::Vector2;

void FillParentRect::Fill(RectTransform* rect)
{
    if (!rect) return;
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->transform()->SetLocalRotation(Engine::Quaternion::identity);
    rect->transform()->SetLocalScale(Engine::Vector3::one);
    // Set after the anchors, because offsets are distances from them.
    rect->SetOffsetMin(Vector2::zero);
    rect->SetOffsetMax(Vector2::zero);
}

void FillParentRect::Awake() { Fill(RectTransform::Of(gameObject())); }

void FillParentRectAlways::Awake() { rect = Engine::Ref<RectTransform>(RectTransform::Of(gameObject())); }

void FillParentRectAlways::Update() { FillParentRect::Fill(rect.Get()); }

} // namespace HalvornTools::UI
