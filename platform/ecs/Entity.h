#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Ecs {

// A value handle to an entity of a World. The version tells a live entity from an earlier one
// that had the same index; versions start at 1, so the default handle {0, 0} names no entity.
struct Entity {
    std::int32_t index = 0;
    std::int32_t version = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return index == 0 && version == 0; }

    friend constexpr bool operator==(const Entity&, const Entity&) = default;
    // Index first, so sorted handles are in world order.
    friend constexpr auto operator<=>(const Entity&, const Entity&) = default;

    // "Entity(3:1)".
    std::string ToString() const
    {
        return "Entity(" + std::to_string(index) + ":" + std::to_string(version) + ")";
    }
};

} // namespace Ecs

template <>
struct std::hash<Ecs::Entity> {
    std::size_t operator()(const Ecs::Entity& e) const noexcept
    {
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.version)) << 32) |
                                          static_cast<std::uint32_t>(e.index));
    }
};
