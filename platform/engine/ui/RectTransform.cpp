#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace Engine::UI {

RectTransform* RectTransform::Of(GameObject* object)
{
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(Component* component)
{
    return component ? Of(component->gameObject()) : nullptr;
}

RectTransform* RectTransform::parentRect() const
{
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const
{
    RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect::zero;
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const
{
    const Vector2 min(parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height);
    const Vector2 max(parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height);
    return Vector2(min.x + (max.x - min.x) * pivot_.x, min.y + (max.y - min.y) * pivot_.y);
}

Rect RectTransform::rect() const
{
    const Rect parent = ParentRect();
    const Vector2 size((anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
                       (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::Sync() const
{
    Transform* t = transform();
    if (!t) return;
    const Vector3 local = t->localPosition();
    const Vector2 reference = AnchorReference(ParentRect());
    if (synced_ && (local.x != written_.x || local.y != written_.y))
        anchoredPosition_ = Vector2(local.x - reference.x, local.y - reference.y);
    const Vector2 wanted(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y);
    if (local.x != wanted.x || local.y != wanted.y) t->SetLocalPosition(Vector3(wanted.x, wanted.y, local.z));
    written_ = wanted;
    synced_ = true;
}

void RectTransform::SyncChain() const
{
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

void SyncBelow(Transform* transform)
{
    for (int i = 0; i < transform->childCount(); ++i) {
        Transform* child = transform->GetChild(i);
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>())
            rect->SyncTree();
        else
            SyncBelow(child);
    }
}

} // namespace

void RectTransform::SyncTree() const
{
    Sync();
    SyncBelow(transform());
}

void RectTransform::Changed()
{
    SyncTree();
}

Vector2 RectTransform::anchoredPosition() const
{
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    Sync();
    if (Same(anchorMin_, value)) return;
    anchorMin_ = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    Sync();
    if (Same(anchorMax_, value)) return;
    anchorMax_ = value;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Sync();
    if (Same(anchorMin_, min) && Same(anchorMax_, max)) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Sync();
    if (Same(anchoredPosition_, value)) return;
    anchoredPosition_ = value;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    Sync();
    if (Same(sizeDelta_, value)) return;
    sizeDelta_ = value;
    Changed();
}

void RectTransform::SetPivot(Vector2 value)
{
    Sync();
    if (Same(pivot_, value)) return;
    pivot_ = value;
    Changed();
}

Vector2 RectTransform::offsetMin() const
{
    const Vector2 position = anchoredPosition();
    return Vector2(position.x - sizeDelta_.x * pivot_.x, position.y - sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::offsetMax() const
{
    const Vector2 position = anchoredPosition();
    return Vector2(position.x + sizeDelta_.x * (1.0f - pivot_.x), position.y + sizeDelta_.y * (1.0f - pivot_.y));
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2(offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y));
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Sync();
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    const float span = (i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y) * parentSize;
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - span;
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    Sync();
    const Vector2 before[4] = {anchorMin_, anchorMax_, sizeDelta_, anchoredPosition_};
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    (axis == 0 ? anchorMin_.x : anchorMin_.y) = anchor;
    (axis == 0 ? anchorMax_.x : anchorMax_.y) = anchor;
    (axis == 0 ? sizeDelta_.x : sizeDelta_.y) = size;
    const float pivot = axis == 0 ? pivot_.x : pivot_.y;
    (axis == 0 ? anchoredPosition_.x : anchoredPosition_.y) = end ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    if (Same(anchorMin_, before[0]) && Same(anchorMax_, before[1]) && Same(sizeDelta_, before[2]) &&
        Same(anchoredPosition_, before[3]))
        return;
    Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    SyncChain();
    auto corners = GetLocalCorners();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (auto& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

Vector3 RectTransform::position() const
{
    SyncChain();
    return transform()->position();
}

void RectTransform::SetPosition(Vector3 world)
{
    SyncChain();
    transform()->SetPosition(world);
    SyncTree();
}

} // namespace Engine::UI
