#include "platform/engine/sdl/ImGuiBackend.h"

#include "platform/engine/sdl/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <stdexcept>

namespace Engine {

namespace {

bool alive = false;

// SDL calls this for every event as it is queued, on the thread that pumps events (the main
// thread), so the GUI sees the same keys, text and wheel as the game's input.
int ForwardEvent(void*, SDL_Event* event)
{
    ImGui_ImplSDL2_ProcessEvent(event);
    return 0;
}

} // namespace

ImGuiBackend::ImGuiBackend(Window& window)
{
    if (alive) throw std::logic_error("an immediate-mode GUI backend exists already");
    if (!window.sdl()) throw std::logic_error("the window has no renderer");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no layout file in the working folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.sdlWindow());
    ImGui_ImplSDLRenderer_Init(window.sdl());
    SDL_AddEventWatch(&ForwardEvent, nullptr);
    alive = true;
}

ImGuiBackend::~ImGuiBackend()
{
    SDL_DelEventWatch(&ForwardEvent, nullptr);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    alive = false;
}

void ImGuiBackend::NewFrame()
{
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
}

void ImGuiBackend::RenderDrawData()
{
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

} // namespace Engine
