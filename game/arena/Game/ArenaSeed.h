#pragma once

#include <cstdint>
#include <optional>

namespace Roadix {

// The random seed of the arena. By default every scene start seeds the shared generator from
// the clock; a fixed seed (the command line's --seed) makes a headless run repeat exactly.
class ArenaSeed {
public:
    static void Fix(std::optional<std::uint32_t> seed) { fixed_ = seed; }
    static std::optional<std::uint32_t> fixed() { return fixed_; }
    // Seeds the engine's shared generator: the fixed seed, else the clock's milliseconds.
    static void Apply();

private:
    static inline std::optional<std::uint32_t> fixed_;
};

} // namespace Roadix
