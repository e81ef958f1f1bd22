#pragma once

#include "platform/engine/math/Matrix4x4.h"

#include <memory>
#include <vector>

namespace Roadix {

class DrawingPair;

// Where one instance's matrix lives now. The worker moves matrices inside a pair when one is
// removed and updates the moved handle, so a handle stays valid until its own removal; after
// that it is stale (its Index may belong to another instance) and must not be used.
class DrawingInfo {
public:
    DrawingPair* Pair = nullptr;
    int Index = 0;

    // Overwrites this instance's matrix. A stale index past the pair's end is ignored.
    void SetMatrix(const Engine::Matrix4x4& matrix);
};

// One list of matrices drawn by one instanced call, and the handles of its entries: entry i
// of Info is the handle of entry i of Matrices.
class DrawingPair {
public:
    std::vector<Engine::Matrix4x4> Matrices;
    std::vector<std::shared_ptr<DrawingInfo>> Info;
};

} // namespace Roadix
