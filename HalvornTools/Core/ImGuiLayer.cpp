#include "HalvornTools/Core/ImGuiLayer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/sdl/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <stdexcept>

namespace HalvornTools {

namespace {

ImGuiLayer* current = nullptr;

// SDL calls this for every event as it is queued, on the thread that pumps events (the main
// thread), so the GUI sees the same keys, text and wheel as the game's input.
int ForwardEvent(void*, SDL_Event* event)
{
    ImGui_ImplSDL2_ProcessEvent(event);
    return 0;
}

} // namespace

ImGuiLayer::ImGuiLayer(Engine::Runtime& runtime, Engine::Window& window) : runtime_(runtime)
{
    if (current) throw std::logic_error("an immediate-mode GUI layer exists already");
    if (!window.sdl()) throw std::logic_error("the window has no renderer");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no layout file in the working folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.sdlWindow());
    ImGui_ImplSDLRenderer_Init(window.sdl());
    SDL_AddEventWatch(&ForwardEvent, nullptr);
    hook_ = runtime.AddRenderHook(kRenderHookOrder, [this] { Pass(); });
    current = this;
}

ImGuiLayer::~ImGuiLayer()
{
    if (Engine::Runtime::Find() == &runtime_) runtime_.RemoveRenderHook(hook_);
    SDL_DelEventWatch(&ForwardEvent, nullptr);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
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
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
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
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

} // namespace HalvornTools
