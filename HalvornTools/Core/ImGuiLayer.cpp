#include "HalvornTools/Core/ImGuiLayer.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/sdl/ImGuiBackend.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <stdexcept>

namespace HalvornTools {

namespace {

ImGuiLayer* current = nullptr;

} // namespace

ImGuiLayer::ImGuiLayer(Engine::Runtime& runtime, Engine::Window& window)
{
    if (current) throw std::logic_error("an immediate-mode GUI layer exists already");
    backend_ = std::make_unique<Engine::ImGuiBackend>(window);
    hook_ = runtime.SubscribeRenderHook(kRenderHookOrder, [this] { Pass(); });
    current = this;
}

ImGuiLayer::~ImGuiLayer()
{
    current = nullptr;
}

ImGuiLayer* ImGuiLayer::Current()
{
    return current;
}

Engine::Subscription ImGuiLayer::AddGUI(std::function<void()> onGUI)
{
    return guis_.Subscribe(std::move(onGUI));
}

void ImGuiLayer::Pass()
{
    backend_->NewFrame();
    ImGui::NewFrame();
    // A callback may add or remove others; one added now first runs in the next pass.
    guis_.Invoke();
    // Closes what a failed callback left open, so the frame still ends cleanly.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
    backend_->RenderDrawData();
}

} // namespace HalvornTools
