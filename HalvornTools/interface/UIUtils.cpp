/*
 * Null-tolerant helpers that find the canvas and camera behind a transform and read or write a
 * graphic's alpha.
 */
#include "HalvornTools/interface/UIUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace HalvornTools::UI {

Engine::UI::Canvas* UIUtils::GetRootCanvas(const Engine::Transform* tr)
{
    if (!tr) return nullptr;
    Engine::UI::Canvas* nearest = tr->gameObject()->GetComponentInParent<Engine::UI::Canvas>(true);
    return nearest ? nearest->rootCanvas() : nullptr;
}

Engine::Camera* UIUtils::GetUICamera(const Engine::Transform* tr)
{
    Engine::UI::Canvas* root = GetRootCanvas(tr);
    if (root)
        if (Engine::Camera* camera = root->worldCamera.Get()) return camera;
    // Reached for a null tr, a transform outside any canvas, or a root canvas whose camera is
    // unset or destroyed.
    return Engine::Camera::main();
}

// A missing graphic reads as 0, the same as a fully transparent one.
float UIUtils::GetAlpha(const Engine::UI::Graphic* item) { return item ? item->color.a : 0.0f; }

void UIUtils::SetAlpha(Engine::UI::Graphic* item, float alpha)
{
    if (item) item->color.a = alpha;
}

} // namespace HalvornTools::UI
