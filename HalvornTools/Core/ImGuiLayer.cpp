#include "HalvornTools/Core/ImGuiLayer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/sdl/ImGuiBackend.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <stdexcept>

namespace HalvornTools {

namespace {

ImGuiLayer* current = nullptr;

} // namespace

ImGuiLayer::ImGuiLayer(Engine::Runtime& runtime, Engine::Window& window) : runtime_(runtime)
{
    if (current) throw std::logic_error("an immediate-mode GUI layer exists already");
    backend_ = std::make_unique<Engine::ImGuiBackend>(window);
    hook_ = runtime.AddRenderHook(kRenderHookOrder, [this] { Pass(); });
    current = this;
}

ImGuiLayer::~ImGuiLayer()
{
    if (Engine::Runtime::Find() == &runtime_) runtime_.RemoveRenderHook(hook_);
    backend_.reset();
    current = nullptr;
}

ImGuiLayer* ImGuiLayer::Current()
{
    return current;
}

Engine::EventToken ImGuiLayer::AddGUI(std::function<void()> onGUI)
{
    Engine::EventToken token{nextToken_++};
    guis_.push_back({token, std::move(onGUI)});
    return token;
}

bool ImGuiLayer::RemoveGUI(Engine::EventToken token)
{
    return std::erase_if(guis_, [token](const Entry& entry) { return entry.token == token; }) > 0;
}

void ImGuiLayer::Pass()
{
    backend_->NewFrame();
    ImGui::NewFrame();
    // A callback may add or remove others; this pass runs the ones present at its start.
    const std::vector<Entry> guis = guis_;
    for (const Entry& entry : guis) {
        if (!entry.onGUI) continue;
        try {
            entry.onGUI();
        } catch (...) {
            Engine::Debug::LogCurrentException("in a GUI pass");
        }
    }
    // Closes what a failed callback left open, so the frame still ends cleanly.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
    backend_->RenderDrawData();
}

} // namespace HalvornTools
