#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"

#include <vector>

namespace Engine {
class Renderer;
struct CameraView;
} // namespace Engine

namespace HalvornTools {

// Debug shapes drawn over the world, after the cameras and before the UI: timed debug lines
// and the gizmo boxes and lines of the current frame. Anything recorded while an engine
// runs hooks the drawing into that engine's frame; one-frame items go after the frame's
// render phase, whether or not a window drew them.
class DebugDraw {
public:
    static constexpr int kRenderHookOrder = 50;

    struct Line {
        Engine::Vector3 from;
        Engine::Vector3 to;
        Engine::Color color;
        // Game time after which the line goes; lines of duration 0 last one frame.
        float until = 0;
        bool oneFrame = true;
    };
    struct Box {
        Engine::Matrix4x4 matrix; // the box's frame; the box is centred on its origin
        Engine::Vector3 center;
        Engine::Vector3 size;
        Engine::Color color;
        bool wire = false;
    };

    static void AddLine(const Line& line);
    static void AddBox(const Box& box);
    static const std::vector<Line>& lines();
    static const std::vector<Box>& boxes();
    static void Clear();

    // Draws everything through the camera into the renderer, over what is there.
    static void Render(Engine::Renderer& renderer, const Engine::CameraView& camera);

private:
    static void EnsureHooked();
    static void EndFrame();
};

// The engine's gizmo drawing: a colour and a matrix that stay set until changed, and shapes
// drawn in that frame, for this frame only.
class Gizmos {
public:
    static Engine::Color color;
    static Engine::Matrix4x4 matrix;

    static void DrawCube(Engine::Vector3 center, Engine::Vector3 size);
    static void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size);
    static void DrawLine(Engine::Vector3 from, Engine::Vector3 to);
};

// The engine's timed debug line: shown for duration seconds of game time (0: one frame).
void DrawDebugLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration = 0);

} // namespace HalvornTools
