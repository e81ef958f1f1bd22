#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <memory>

namespace Engine {
class ImGuiBackend;
class Runtime;
class Window;
} // namespace Engine

namespace HalvornTools {

// The immediate-mode GUI pass: Dear ImGui on the window's SDL renderer, drawn over everything
// else once per frame. Every GUI callback runs inside that pass, so the GUIUtils fields can be
// used from it. One layer at a time; it ends with the object.
class ImGuiLayer {
public:
    // After the cameras and the UI.
    static constexpr int kRenderHookOrder = 1000;

    ImGuiLayer(Engine::Runtime& runtime, Engine::Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // The layer alive now; nullptr when none is.
    static ImGuiLayer* Current();

    // Called in every GUI pass, in the order added, until the subscription ends.
    [[nodiscard]] Engine::Subscription AddGUI(std::function<void()> onGUI);

private:
    void Pass();

    std::unique_ptr<Engine::ImGuiBackend> backend_;
    // A callback that throws is logged and the others still run.
    Engine::Event<> guis_;
    // Declared last: the pass is unhooked before the rest goes.
    Engine::Subscription hook_;
};

} // namespace HalvornTools
