#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine::UI {

namespace {

float Component2(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

LayoutElement* ElementOf(const RectTransform* rect)
{
    for (auto* element : rect->gameObject()->GetComponents<LayoutElement>())
        if (element->isActiveAndEnabled()) return element;
    return nullptr;
}

HorizontalOrVerticalLayoutGroup* GroupOf(const RectTransform* rect)
{
    for (auto* group : rect->gameObject()->GetComponents<HorizontalOrVerticalLayoutGroup>())
        if (group->isActiveAndEnabled()) return group;
    return nullptr;
}

Graphic* GraphicOf(const RectTransform* rect)
{
    for (auto* graphic : rect->gameObject()->GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) return graphic;
    return nullptr;
}

void RebuildBelow(Transform* transform)
{
    GameObject* object = transform->gameObject();
    if (!object->activeInHierarchy()) return;
    for (auto* group : object->GetComponents<HorizontalOrVerticalLayoutGroup>())
        if (group->isActiveAndEnabled()) group->SetLayout();
    // A scroll view sizes its content before the content lays out its rows.
    for (auto* scroll : object->GetComponents<ScrollRect>())
        if (scroll->isActiveAndEnabled()) scroll->FitContent();
    for (int i = 0; i < transform->childCount(); ++i) RebuildBelow(transform->GetChild(i));
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis)
{
    if (LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0.0f) return v;
    }
    if (auto* group = GroupOf(rect)) return group->GetMinSize(axis);
    return 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis)
{
    float result = GetMinSize(rect, axis);
    if (LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0.0f) return std::max(result, v);
    }
    if (auto* group = GroupOf(rect)) return std::max(result, group->GetPreferredSize(axis));
    if (Graphic* graphic = GraphicOf(rect)) {
        const float v = axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight();
        if (v >= 0.0f) result = std::max(result, v);
    }
    return result;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis)
{
    if (LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0.0f) return v;
    }
    if (auto* group = GroupOf(rect)) return group->GetFlexibleSize(axis);
    return 0.0f;
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::rectChildren() const
{
    std::vector<RectTransform*> children;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (LayoutElement* e = ElementOf(rect); e && e->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                  float& flexible) const
{
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child that states no sizes (no layout element, group or graphic) keeps its own size
    // as its preferred one, rather than collapsing to nothing.
    const bool statesSizes = ElementOf(child) || GroupOf(child) || GraphicOf(child);
    if (!control || !statesSizes) {
        min = Component2(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = std::max(min, LayoutUtility::GetPreferredSize(child, axis));
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calculate(int axis) const
{
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool along = (axis == 1) == vertical_;
    Totals totals{pad, pad, 0.0f};
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        if (along) {
            totals.min += min + spacing;
            totals.preferred += preferred + spacing;
            totals.flexible += flexible;
        } else {
            totals.min = std::max(min + pad, totals.min);
            totals.preferred = std::max(preferred + pad, totals.preferred);
            totals.flexible = std::max(flexible, totals.flexible);
        }
    }
    if (along && !children.empty()) {
        totals.min -= spacing;
        totals.preferred -= spacing;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

float HorizontalOrVerticalLayoutGroup::GetMinSize(int axis) const { return Calculate(axis).min; }
float HorizontalOrVerticalLayoutGroup::GetPreferredSize(int axis) const { return Calculate(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::GetFlexibleSize(int axis) const { return Calculate(axis).flexible; }

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const
{
    auto* rect = RectTransform::Of(gameObject());
    const float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = Component2(rect->rect().size(), axis);
    const float surplus = available - required;
    const float alignment = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

namespace {

// Places a child's edge pos from the parent's left (axis 0) or top (axis 1) edge.
void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize)
{
    if (setSize) {
        child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                             size);
        return;
    }
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    (axis == 0 ? amin.x : amin.y) = axis == 0 ? 0.0f : 1.0f;
    (axis == 0 ? amax.x : amax.y) = axis == 0 ? 0.0f : 1.0f;
    child->SetAnchors(amin, amax);
    Vector2 position = child->anchoredPosition();
    const float own = Component2(child->sizeDelta(), axis);
    if (axis == 0)
        position.x = pos + own * child->pivot().x;
    else
        position.y = -pos - own * (1.0f - child->pivot().y);
    child->SetAnchoredPosition(position);
}

} // namespace

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    auto* rect = RectTransform::Of(gameObject());
    const float size = Component2(rect->rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    const auto children = rectChildren();

    if ((axis == 1) != vertical_) {
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, true);
            } else {
                const float offsetInCell = (required - Component2(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, 0.0f, false);
            }
        }
        return;
    }

    const Totals totals = Calculate(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f)
            pos = StartOffset(axis, totals.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0.0f;
    if (totals.min != totals.preferred) minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));

    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, true);
        } else {
            const float offsetInCell = (childSize - Component2(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, 0.0f, false);
        }
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (rect) RebuildBelow(rect->transform());
}

void LayoutRebuilder::RebuildTree(RectTransform* rect) { ForceRebuildLayoutImmediate(rect); }

} // namespace Engine::UI
