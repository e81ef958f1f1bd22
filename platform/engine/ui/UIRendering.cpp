/*
 * Runs the UI part of a frame: a hook on the runtime places each root canvas, rebuilds its layout
 * and, when there is a renderer to draw with, walks its object tree. The walk is depth first: an
 * object's masks are entered, then come its own graphics, then its children, and last the masks
 * are left. The walk itself draws nothing; the visitor's callbacks decide what happens.
 */
#include "platform/engine/ui/UIRendering.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneGraph.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIPainter.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine::UI {

namespace {

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give an empty rect, not a negative one: spans 0..10 and 20..30 end as
    // 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void WalkObject(GameObject& object, bool isRoot, std::optional<Rect> clip, const UIRendering::Visitor& visitor)
{
    if (!object.activeInHierarchy()) return;
    if (!isRoot) {
        // The root canvas's own enabled state is not tested here; that is left to the caller.
        if (auto* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    }
    bool masked = false;
    for (auto* mask : object.GetComponents<RectMask>()) {
        if (!mask->enabled()) continue;
        const Rect r = mask->screenRect();
        // clip is this call's own copy, so the narrowing reaches this object and its children but
        // not its siblings.
        clip = clip ? Intersect(*clip, r) : r;
        masked = true;
        if (visitor.enterMask) visitor.enterMask(r);
    }
    for (auto* graphic : object.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled() && visitor.graphic) visitor.graphic(*graphic, clip);
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) WalkObject(*t->GetChild(i)->gameObject(), false, clip, visitor);
    // One exit per enabled mask, to pair with the entries above, so masks must not be toggled
    // during the walk.
    if (masked && visitor.exitMask)
        for (auto* mask : object.GetComponents<RectMask>())
            if (mask->enabled()) visitor.exitMask();
}

} // namespace

void UIRendering::Walk(Canvas& root, const Visitor& visitor)
{
    WalkObject(*root.gameObject(), true, std::nullopt, visitor);
}

void UIRendering::EnsureRegistered()
{
    Runtime* runtime = Runtime::Find();
    if (!runtime) return;
    // Once per engine: a new engine starts without hooks and gets its own.
    runtime->InstallRenderHook("ui", SceneRendering::kUiHookOrder, [] {
        Window* window = Window::Current();
        UpdateAndDraw(window ? &window->renderer() : nullptr);
    });
}

void UIRendering::UpdateAndDraw(Renderer* renderer)
{
    Window* window = Window::Current();
    // A renderer that is not the current window's is dropped, leaving layout only; past here a
    // renderer implies a window.
    if (renderer && (!window || &window->renderer() != renderer)) renderer = nullptr;
    std::optional<UIPainter> painter;
    if (renderer) painter.emplace(*renderer, window->sdl(), window->height());
    Visitor visitor;
    visitor.graphic = [&](Graphic& graphic, const std::optional<Rect>&) {
        // A failed graphic is logged and the walk goes on, so the masks around it are still
        // popped.
        try {
            graphic.Draw(*painter);
        } catch (const std::exception& e) {
            Debug::LogException(e, "in drawing of " + graphic.name());
        }
    };
    visitor.enterMask = [&](const Rect& r) { painter->PushClip(r); };
    visitor.exitMask = [&] { painter->PopClip(); };
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->UpdatePlacement();
        LayoutRebuilder::RebuildTree(canvas->rectTransform());
        if (painter) Walk(*canvas, visitor);
    }
}

} // namespace Engine::UI
