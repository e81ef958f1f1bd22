#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace HalvornTools::ECSGame::DataMigration {

// Equality of two short texts (field and type names) by whole words: the save codec compares a
// name for every value it writes, and a call to memcmp or a loop over bytes costs more than the
// test. A text of 2 to 16 bytes takes two loads per side, its first and last words overlapping.
inline bool SameText(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    auto same = [&](std::size_t at, auto word) {
        decltype(word) u;
        decltype(word) v;
        std::memcpy(&u, x + at, sizeof u);
        std::memcpy(&v, y + at, sizeof v);
        return u == v;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (!same(i, std::uint64_t{})) return false;
        return same(n - 8, std::uint64_t{});
    }
    if (n >= 4) return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
    if (n >= 2) return same(0, std::uint16_t{}) && same(n - 2, std::uint16_t{});
    return n == 0 || x[0] == y[0];
}

} // namespace HalvornTools::ECSGame::DataMigration
