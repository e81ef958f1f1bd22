#pragma once

#include "platform/engine/EventToken.h"

namespace Engine {

class Runtime;
class Window;

// Draws the scene into a window's frame: every enabled mesh renderer submits its mesh, then
// every enabled camera renders (lowest depth first, equal depths in the order they were
// enabled). Screen-space drawing (the UI) comes after it, as a render hook of a higher order.
//
// A window loop frame: window.PollEvents(input); window.BeginFrame(clear);
// runtime.Step(dt) (whose render phase calls the hook); window.Present().
class SceneRendering {
public:
    static constexpr int kCamerasHookOrder = 0;
    static constexpr int kUiHookOrder = 100;
    static constexpr const char* kHookName = "cameras";

    static void RenderAll(Window& window);

    // Adds RenderAll of the current window (Window::Current(); nothing while there is none)
    // to the runtime's render hooks at kCamerasHookOrder. Installing it again adds nothing
    // and answers the installed hook's token.
    static EventToken Install(Runtime& runtime);
    static bool IsInstalled(const Runtime& runtime);
};

} // namespace Engine
