/*
 * Keeps shared lists of debug lines and boxes and draws them as screen-space quads from a render
 * hook. Shapes arrive through AddLine and AddBox, directly or by way of Gizmos and DrawDebugLine,
 * and recording one is what installs the hook. Within the hook Render draws first and EndFrame
 * then drops what has expired. No lock is taken, so recording and rendering must not overlap on
 * different threads.
 */
#include "HalvornTools/Utils/DebugDraw.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"

#include <array>
#include <cmath>
#include <memory>

namespace HalvornTools {

namespace {

struct State {
    std::vector<DebugDraw::Line> lines;
    std::vector<DebugDraw::Box> boxes;
    bool hooked = false;
};

State& Shared()
{
    static State state;
    return state;
}

// Lives as long as the hook does: when the engine that holds the hook goes, the next shape
// recorded hooks into the next engine.
struct HookGuard {
    // Runs when the last copy of the hook's lambda is destroyed, since the copies share one guard.
    // Clearing the flag lets EnsureHooked register again instead of returning early.
    ~HookGuard() { Shared().hooked = false; }
};

bool InFront(Engine::Vector3 screen)
{
    return screen.z > 0;
}

void ScreenLine(Engine::Renderer& renderer, Engine::Vector3 a, Engine::Vector3 b, Engine::Color color)
{
    // A line with either end at z 0 or below is dropped whole, not clipped.
    if (!InFront(a) || !InFront(b)) return;
    Engine::Vector2 d(b.x - a.x, b.y - a.y);
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Covers a line seen end-on, where both ends land on one point and the division below would be
    // by zero.
    if (length <= 0) return;
    // One pixel wide: half a pixel to each side of the line.
    Engine::Vector2 n(-d.y / length * 0.5f, d.x / length * 0.5f);
    renderer.DrawQuad({Engine::Vector2(a.x - n.x, a.y - n.y), Engine::Vector2(a.x + n.x, a.y + n.y),
                       Engine::Vector2(b.x + n.x, b.y + n.y), Engine::Vector2(b.x - n.x, b.y - n.y)},
                      nullptr, color);
}

} // namespace

void DebugDraw::AddLine(const Line& line)
{
    Shared().lines.push_back(line);
    EnsureHooked();
}

void DebugDraw::AddBox(const Box& box)
{
    Shared().boxes.push_back(box);
    EnsureHooked();
}

const std::vector<DebugDraw::Line>& DebugDraw::lines()
{
    return Shared().lines;
}

const std::vector<DebugDraw::Box>& DebugDraw::boxes()
{
    return Shared().boxes;
}

void DebugDraw::Clear()
{
    Shared().lines.clear();
    Shared().boxes.clear();
}

void DebugDraw::EnsureHooked()
{
    State& state = Shared();
    if (state.hooked) return;
    Engine::Runtime* runtime = Engine::Runtime::Find();
    // With no engine yet the shape just stays in its list, and the next AddLine or AddBox tries
    // again.
    if (!runtime) return;
    auto guard = std::make_shared<HookGuard>();
    runtime->AddRenderHook(kRenderHookOrder, [guard] {
        if (Engine::Window* window = Engine::Window::Current())
            if (Engine::Camera* camera = Engine::Camera::main()) Render(window->renderer(), camera->view());
        EndFrame();
    });
    state.hooked = true;
}

void DebugDraw::EndFrame()
{
    State& state = Shared();
    state.boxes.clear();
    const float now = Engine::Time::time();
    // A line of 2 seconds added at time 10 has until 12 and goes at the end of the first frame
    // whose time is 12 or more, after that frame's drawing.
    std::erase_if(state.lines, [now](const Line& line) { return line.oneFrame || now >= line.until; });
}

void DebugDraw::Render(Engine::Renderer& renderer, const Engine::CameraView& camera)
{
    const State& state = Shared();
    auto toScreen = [&](Engine::Vector3 world) { return renderer.WorldToScreenPoint(camera, world); };
    for (const Line& line : state.lines) ScreenLine(renderer, toScreen(line.from), toScreen(line.to), line.color);

    for (const Box& box : state.boxes) {
        std::array<Engine::Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the positive half along x, y and z: corner 5 (binary 101)
            // is at +x, -y, +z. Both index tables below rely on this numbering.
            Engine::Vector3 local(box.center.x + box.size.x * ((i & 1) ? 0.5f : -0.5f),
                                  box.center.y + box.size.y * ((i & 2) ? 0.5f : -0.5f),
                                  box.center.z + box.size.z * ((i & 4) ? 0.5f : -0.5f));
            Engine::Vector4 world = box.matrix * Engine::Vector4(local.x, local.y, local.z, 1.0f);
            corners[i] = toScreen(Engine::Vector3(world.x, world.y, world.z));
        }
        if (!box.wire) {
            // Each row walks round one face, neighbours differing in one bit, so the quad does not
            // cross itself; {0, 2, 3, 1} is the -z face.
            static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                 {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
            for (const auto& face : kFaces) {
                bool visible = true;
                for (int c : face) visible = visible && InFront(corners[c]);
                if (!visible) continue;
                renderer.DrawQuad({Engine::Vector2(corners[face[0]].x, corners[face[0]].y),
                                   Engine::Vector2(corners[face[1]].x, corners[face[1]].y),
                                   Engine::Vector2(corners[face[2]].x, corners[face[2]].y),
                                   Engine::Vector2(corners[face[3]].x, corners[face[3]].y)},
                                  nullptr, box.color);
            }
        }
        // Reached by solid boxes too, so they also get their edges drawn.
        static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& edge : kEdges) ScreenLine(renderer, corners[edge[0]], corners[edge[1]], box.color);
    }
}

Engine::Color Gizmos::color(1.0f, 1.0f, 1.0f, 1.0f);
Engine::Matrix4x4 Gizmos::matrix; // identity

void Gizmos::DrawCube(Engine::Vector3 center, Engine::Vector3 size)
{
    DebugDraw::AddBox({matrix, center, size, color, false});
}

void Gizmos::DrawWireCube(Engine::Vector3 center, Engine::Vector3 size)
{
    DebugDraw::AddBox({matrix, center, size, color, true});
}

void Gizmos::DrawLine(Engine::Vector3 from, Engine::Vector3 to)
{
    // Lines carry no matrix, so their points are transformed now; boxes keep a copy of theirs
    // until Render.
    auto toWorld = [](Engine::Vector3 p) {
        Engine::Vector4 w = matrix * Engine::Vector4(p.x, p.y, p.z, 1.0f);
        return Engine::Vector3(w.x, w.y, w.z);
    };
    DebugDraw::AddLine({toWorld(from), toWorld(to), color, 0, true});
}

void DrawDebugLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration)
{
    // Written as a negation so that a not-a-number duration counts as one frame, as zero and
    // negative ones do.
    const bool oneFrame = !(duration > 0);
    DebugDraw::AddLine({start, end, color, Engine::Time::time() + (oneFrame ? 0 : duration), oneFrame});
}

} // namespace HalvornTools
