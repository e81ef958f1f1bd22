#pragma once

#include "game/arena/Drawing/DrawingPair.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Roadix {

// The instances of one material: lists of at most MatricesMaxSize matrices, each drawn with
// one instanced call of the shared mesh. Lists stay dense (a removal moves the list's last
// entry into the gap) and are never dropped, so a frame allocates nothing once warmed up.
class DrawingWorker {
public:
    static constexpr int MatricesMaxSize = 600;

    DrawingWorker(std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<const Engine::Material> material,
                  int layer);

    const std::shared_ptr<const Engine::Mesh>& SharedMesh() const { return mesh_; }
    const std::shared_ptr<const Engine::Material>& SharedMaterial() const { return material_; }
    int layer = 0;
    // In the order they were opened; the first list always exists.
    const std::vector<std::unique_ptr<DrawingPair>>& pairList() const { return pairList_; }

    // Files the matrix and points the handle at it; a handle in use already is ignored.
    void AddMatrix(DrawingInfo& info, const Engine::Matrix4x4& matrix);
    // The first list with room; a new one when all are full.
    DrawingPair& GetFreeMatrixList();
    // Swaps the pair's last entry into the removed one's place and empties the handle. An
    // empty handle is ignored, and so is one that its pair does not list.
    void RemoveMatrix(DrawingInfo& info);
    // One instanced draw per list.
    void Draw(Engine::Renderer& renderer) const;

private:
    void AddFirstPair();

    std::shared_ptr<const Engine::Mesh> mesh_;
    std::shared_ptr<const Engine::Material> material_;
    std::vector<std::unique_ptr<DrawingPair>> pairList_;
};

} // namespace Roadix
