/*
 * Computes the largest uniform scale, up to 1, at which a rect still fits its parent, and applies
 * it on enabling. The calculation is a static function of sizes and position, so it can be used
 * without any object.
 */
#include "HalvornTools/interface/ScaleDownToFitInParent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace HalvornTools::UI {

using Engine::Vector2;

float ScaleDownToFitInParent::FitScale(Vector2 parentSize, Vector2 size, Vector2 a)
{
    // Starting from 1 is what keeps the rect from ever growing.
    float s = 1.0f;
    // A zero side would divide by zero: it limits nothing.
    if (size.y > 0.0f) {
        // The distance from the rect's centre to each parent edge is divided by half its size, and
        // the nearer edge decides. With a parent 100 high, a size of 80 and a.y = 20, the results
        // are 70 / 40 = 1.75 and 30 / 40 = 0.75, so the scale is 0.75.
        const float half = size.y / 2.0f;
        s = std::min({s, (a.y + parentSize.y / 2.0f) / half, (parentSize.y / 2.0f - a.y) / half});
    }
    if (size.x > 0.0f) {
        const float half = size.x / 2.0f;
        s = std::min({s, (a.x + parentSize.x / 2.0f) / half, (parentSize.x / 2.0f - a.x) / half});
    }
    return s;
}

void ScaleDownToFitInParent::OnEnable()
{
    auto* rect = Engine::UI::RectTransform::Of(gameObject());
    Engine::UI::RectTransform* parent = rect->parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero;
    const float s = FitScale(parentSize, rect->rect().size(), rect->anchoredPosition());
    transform()->SetLocalScale(Engine::Vector3(s, s, s));
}

} // namespace HalvornTools::UI
