#pragma once

#include "game/arena/Drawing/DrawingWorker.h"
#include "platform/di/Lifecycle.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class Renderer;
}
namespace Reflect {
class Registry;
}

namespace Roadix {

// Draws the arena's many small things that are not scene objects (bonus items): per material
// a worker keeps lists of matrices, and every frame each list goes out as one instanced draw.
// Workers are drawn in the order they were registered.
class DrawingService : public Di::ITickable {
public:
    DrawingService() = default;
    DrawingService(const DrawingService&) = delete;
    DrawingService& operator=(const DrawingService&) = delete;

    // A new worker for the material; a material that has one already is an error (logged,
    // the existing worker is returned).
    DrawingWorker& RegisterWorker(std::shared_ptr<const Engine::Mesh> mesh,
                                  std::shared_ptr<const Engine::Material> material, int layer);
    DrawingWorker* GetWorker(const std::shared_ptr<const Engine::Material>& material) const;
    // The material's worker, keeping the mesh and layer of its first registration.
    DrawingWorker& GetOrRegisterWorker(std::shared_ptr<const Engine::Mesh> mesh,
                                       std::shared_ptr<const Engine::Material> material, int layer);
    const std::vector<std::unique_ptr<DrawingWorker>>& workers() const { return workers_; }

    // Every worker submits its lists to the renderer.
    void Draw(Engine::Renderer& renderer) const;
    // To the current window's renderer; nothing while no window is open.
    void Draw() const;
    void Tick() override { Draw(); }

    static void RegisterType(Reflect::Registry& registry);

private:
    std::vector<std::unique_ptr<DrawingWorker>> workers_;
    std::unordered_map<const Engine::Material*, DrawingWorker*> byMaterial_;
};

} // namespace Roadix
