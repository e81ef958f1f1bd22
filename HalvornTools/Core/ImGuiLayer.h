#pragma once

#include "platform/engine/EventToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

    // Called in every GUI pass, in the order added.
    Engine::EventToken AddGUI(std::function<void()> onGUI);
    bool RemoveGUI(Engine::EventToken token);

private:
    void Pass();

    Engine::Runtime& runtime_;
    std::unique_ptr<Engine::ImGuiBackend> backend_;
    Engine::EventToken hook_;
    struct Entry {
        Engine::EventToken token;
        std::function<void()> onGUI;
    };
    std::vector<Entry> guis_;
    std::uint64_t nextToken_ = 1;
};

} // namespace HalvornTools
