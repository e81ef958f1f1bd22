#pragma once

namespace Engine {

class Window;

// Dear ImGui on a window's SDL renderer: the GUI context, the SDL platform backend (fed with
// every event as SDL queues it) and the renderer backend. One at a time; it ends with the
// object.
class ImGuiBackend {
public:
    explicit ImGuiBackend(Window& window);
    ~ImGuiBackend();
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    // Starts a GUI frame: ImGui::NewFrame may follow.
    void NewFrame();
    // Draws the frame ImGui::Render produced onto the window's renderer.
    void RenderDrawData();
};

} // namespace Engine
