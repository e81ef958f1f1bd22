/*
 * Keeps the matrices of many instances of one mesh and material in lists that can each be drawn in
 * one call. An entry has a matrix and, at the same index, the address of the caller's handle,
 * while the handle stores its pair and index in return. AddMatrix and RemoveMatrix change these
 * links together, SetMatrix goes straight from the handle to its matrix, and Draw only reads the
 * lists.
 */
#include "game/arena/Drawing/DrawingWorker.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Renderer.h"

namespace Roadix {

void DrawingInfo::SetMatrix(const Engine::Matrix4x4& matrix)
{
    if (!Pair || Index < 0 || Index >= static_cast<int>(Pair->Matrices.size())) return;
    Pair->Matrices[static_cast<std::size_t>(Index)] = matrix;
}

DrawingWorker::DrawingWorker(std::shared_ptr<const Engine::Mesh> mesh,
                             std::shared_ptr<const Engine::Material> material, int layer)
    : layer(layer), mesh_(std::move(mesh)), material_(std::move(material))
{
    AddFirstPair();
}

void DrawingWorker::AddFirstPair()
{
    auto pair = std::make_unique<DrawingPair>();
    pair->Matrices.reserve(MatricesMaxSize);
    pair->Info.reserve(MatricesMaxSize);
    // The pair sits behind a unique_ptr, so growing pairList_ does not move it and the raw Pair
    // pointers held by handles stay valid.
    pairList_.push_back(std::move(pair));
}

DrawingPair& DrawingWorker::GetFreeMatrixList()
{
    for (const auto& pair : pairList_)
        if (static_cast<int>(pair->Matrices.size()) < MatricesMaxSize) return *pair;
    AddFirstPair();
    return *pairList_.back();
}

void DrawingWorker::AddMatrix(DrawingInfo& info, const Engine::Matrix4x4& matrix)
{
    if (info.IsSet()) {
        Engine::Debug::LogError("DrawingWorker: an instance handle in use was not filed again");
        return;
    }
    DrawingPair& pair = GetFreeMatrixList();
    info.Pair = &pair;
    info.Index = static_cast<int>(pair.Matrices.size());
    pair.Matrices.push_back(matrix);
    // The list keeps the handle's address, so a handle must not move or die while it is filed.
    pair.Info.push_back(&info);
}

void DrawingWorker::RemoveMatrix(DrawingInfo& info)
{
    if (!info.IsSet()) return;
    DrawingPair& pair = *info.Pair;
    const int index = info.Index;
    // Only the handle that owns the slot may empty it.
    if (index < 0 || index >= static_cast<int>(pair.Info.size()) || pair.Info[static_cast<std::size_t>(index)] != &info) {
        Engine::Debug::LogError("DrawingWorker: a removed or foreign instance handle was ignored");
        return;
    }
    const std::size_t i = static_cast<std::size_t>(index);
    const std::size_t last = pair.Matrices.size() - 1;
    pair.Matrices[i] = pair.Matrices[last];
    pair.Info[i] = pair.Info[last];
    // With 5 entries and index 1, entry 4 lands in slot 1 and its handle's Index goes from 4 to 1.
    // If the removed entry is the last, this touches info itself, which is why info is emptied
    // only afterwards.
    pair.Info[i]->Index = index;
    pair.Matrices.pop_back();
    pair.Info.pop_back();
    info.Pair = nullptr;
    info.Index = 0;
}

void DrawingWorker::Draw(Engine::Renderer& renderer) const
{
    if (!mesh_ || !material_) return;
    for (const auto& pair : pairList_) renderer.DrawMeshInstanced(*mesh_, *material_, pair->Matrices, std::span<const Engine::Color>(), layer);
}

} // namespace Roadix
