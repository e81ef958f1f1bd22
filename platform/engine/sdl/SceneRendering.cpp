/*
 * Submits each enabled mesh once and then has each camera draw that same list, either directly or
 * through a hook the runtime calls.
 */
#include "platform/engine/sdl/SceneRendering.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"

#include <algorithm>

namespace Engine {

void SceneRendering::RenderAll(Window& window)
{
    Renderer& renderer = window.renderer();
    // Submission must finish before the first Render, which sees only what is already in the draw
    // list.
    for (const MeshRenderer* meshRenderer : MeshRenderer::enabledRenderers()) meshRenderer->Submit(renderer);

    // A separate vector, so sorting by depth leaves the cameras' own enabling order alone, the
    // order a stable sort keeps for equal depths.
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) renderer.Render(camera->view());
}

EventToken SceneRendering::Install(Runtime& runtime)
{
    // Looked up each frame rather than captured, so a closed window is never drawn to.
    return runtime.InstallRenderHook(kHookName, kCamerasHookOrder, [] {
        if (Window* window = Window::Current()) RenderAll(*window);
    });
}

bool SceneRendering::IsInstalled(const Runtime& runtime) { return static_cast<bool>(runtime.FindRenderHook(kHookName)); }

} // namespace Engine
