/*
 * Keeps root canvases laid over the screen and lists them for drawing. Enabling a canvas enters it
 * in a shared registry and disabling takes it out; placement is redone on enable and on every
 * Update, so a changed screen size or scale setting is picked up there. Scale settings are read
 * from the topmost canvas, so nested canvases share its units.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIRendering.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Canvases in the order they were enabled.
std::vector<Ref<Canvas>>& Registry()
{
    static std::vector<Ref<Canvas>> registry;
    return registry;
}

} // namespace

Canvas* Canvas::Of(const Component* component)
{
    if (!component || !component->gameObject()) return nullptr;
    return component->gameObject()->GetComponentInParent<Canvas>(true);
}

bool Canvas::isRootCanvas() const
{
    // The search starts at the parent, as one starting here would find this canvas itself.
    Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const
{
    const Canvas* root = this;
    // The walk goes on to the top of the hierarchy, so the last canvas met wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) root = canvas;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const
{
    const Canvas* root = rootCanvas();
    if (root->scaleMode == ScaleMode::ConstantPixelSize)
        return root->constantScaleFactor > 0.0f ? root->constantScaleFactor : 1.0f;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const Vector2 reference = root->referenceResolution;
    if (w <= 0.0f || h <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    // Blending logarithms lets opposite ratios cancel: a screen twice as wide and half as high as
    // the reference gives 1 and -1, so a match of 0.5 blends to 0 and a scale of 1.
    const float logWidth = std::log2(w / reference.x);
    const float logHeight = std::log2(h / reference.y);
    const float blend = Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(root->matchWidthOrHeight));
    return std::pow(2.0f, blend);
}

Rect Canvas::pixelRect() const
{
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::UpdatePlacement()
{
    if (!isRootCanvas()) return;
    RectTransform* rect = rectTransform();
    const float scale = scaleFactor();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    Transform* t = transform();

    // Dividing out the parent's scale keeps the world scale at scaleFactor(): under a parent
    // scaled by 2, a factor of 3 needs a local scale of 1.5. A zero axis can't be divided out, so
    // the factor is used as it is.
    const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::one;
    const Vector3 wantedScale(parentScale.x != 0.0f ? scale / parentScale.x : scale,
                              parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f);
    if (t->rotation() != Quaternion::identity) t->SetRotation(Quaternion::identity);
    if (t->localScale() != wantedScale) t->SetLocalScale(wantedScale);

    if (rect->anchorMin() != Vector2::zero || rect->anchorMax() != Vector2::zero)
        rect->SetAnchors(Vector2::zero, Vector2::zero);
    if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot(Vector2(0.5f, 0.5f));
    // 1600 pixels at a scale of 2 are 800 canvas units.
    const Vector2 size(w / scale, h / scale);
    const Vector2 current = rect->sizeDelta();
    if (current.x != size.x || current.y != size.y) rect->SetSizeDelta(size);
    const Vector3 centre(w / 2.0f, h / 2.0f, 0.0f);
    const Vector3 at = rect->position();
    if (at.x != centre.x || at.y != centre.y || at.z != 0.0f) rect->SetPosition(centre);
}

std::vector<Canvas*> Canvas::RootCanvases()
{
    auto& registry = Registry();
    // Dead references go first, because Get() is used below without a null check.
    std::erase_if(registry, [](const Ref<Canvas>& c) { return !c.IsAlive(); });
    std::vector<Canvas*> roots;
    for (const auto& ref : registry) {
        Canvas* canvas = ref.Get();
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::Awake()
{
    RectTransform::Of(gameObject());
    UIRendering::EnsureRegistered();
}

void Canvas::OnEnable()
{
    auto& registry = Registry();
    // A canvas entered twice would be listed twice by RootCanvases.
    if (std::find(registry.begin(), registry.end(), Ref<Canvas>(this)) == registry.end())
        registry.push_back(Ref<Canvas>(this));
    UpdatePlacement();
    UIRendering::EnsureRegistered();
}

void Canvas::Update() { UpdatePlacement(); }

void Canvas::OnDisable()
{
    std::erase(Registry(), Ref<Canvas>(this));
}

} // namespace Engine::UI
