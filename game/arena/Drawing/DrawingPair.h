#pragma once

#include "platform/engine/math/Matrix4x4.h"

#include <vector>

namespace Roadix {

class DrawingPair;

// Where one instance's matrix lives now, kept by the instance's owner in place (the pair
// points back at it, so it neither copies nor moves). The worker moves matrices inside a pair
// when one is removed and updates the moved handle, so a handle stays valid until its own
// removal, which empties it.
class DrawingInfo {
public:
    DrawingInfo() = default;
    DrawingInfo(const DrawingInfo&) = delete;
    DrawingInfo& operator=(const DrawingInfo&) = delete;

    DrawingPair* Pair = nullptr;
    int Index = 0;

    bool IsSet() const { return Pair != nullptr; }
    // Overwrites this instance's matrix; an empty handle, or one past its pair's end, writes
    // nothing.
    void SetMatrix(const Engine::Matrix4x4& matrix);
};

// One list of matrices drawn by one instanced call, and the handles of its entries: entry i
// of Info is the handle of entry i of Matrices.
class DrawingPair {
public:
    std::vector<Engine::Matrix4x4> Matrices;
    std::vector<DrawingInfo*> Info;
};

} // namespace Roadix
