#pragma once

#include <cstdint>

namespace Engine {

// Names one subscription so it can be removed later; 0 is "no subscription".
struct EventToken {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

} // namespace Engine
