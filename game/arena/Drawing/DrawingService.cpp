/*
 * Keeps one worker per material and has them all draw on each tick. The vector owns the workers
 * and sets the drawing order, while the map finds them by the material's address; RegisterWorker
 * must fill both together.
 */
#include "game/arena/Drawing/DrawingService.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"
#include "platform/reflect/Registry.h"

namespace Roadix {

DrawingWorker& DrawingService::RegisterWorker(std::shared_ptr<const Engine::Mesh> mesh,
                                              std::shared_ptr<const Engine::Material> material, int layer)
{
    // For a material already known, the mesh and layer passed in are dropped.
    if (DrawingWorker* existing = GetWorker(material)) {
        Engine::Debug::LogError("DrawingService: material " + (material ? material->name : std::string("null"))
                                + " already has a worker");
        return *existing;
    }
    // The material is copied here, not moved, because its address is still needed for the map key
    // below.
    auto worker = std::make_unique<DrawingWorker>(std::move(mesh), material, layer);
    DrawingWorker& result = *worker;
    // The raw pointer outlasts growth of the vector, which moves the owning pointers but not the
    // workers.
    byMaterial_[material.get()] = &result;
    workers_.push_back(std::move(worker));
    return result;
}

DrawingWorker* DrawingService::GetWorker(const std::shared_ptr<const Engine::Material>& material) const
{
    // Two materials with equal contents but different addresses count as different.
    const auto it = byMaterial_.find(material.get());
    return it == byMaterial_.end() ? nullptr : it->second;
}

DrawingWorker& DrawingService::GetOrRegisterWorker(std::shared_ptr<const Engine::Mesh> mesh,
                                                   std::shared_ptr<const Engine::Material> material, int layer)
{
    if (DrawingWorker* existing = GetWorker(material)) return *existing;
    return RegisterWorker(std::move(mesh), std::move(material), layer);
}

void DrawingService::Draw(Engine::Renderer& renderer) const
{
    for (const auto& worker : workers_) worker->Draw(renderer);
}

void DrawingService::Draw() const
{
    if (Engine::Window* window = Engine::Window::Current()) Draw(window->renderer());
}

void DrawingService::RegisterType(Reflect::Registry& registry)
{
    // A type already in the registry is not registered twice.
    if (registry.Find<DrawingService>()) return;
    registry.Class<DrawingService>("Roadix.DrawingService").Implements<Di::ITickable>();
}

} // namespace Roadix
