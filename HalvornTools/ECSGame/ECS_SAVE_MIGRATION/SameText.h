#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace HalvornTools::ECSGame::DataMigration {

// Equality of two short texts (field and type names), eight bytes at a time: the save codec
// compares a name for every value it writes, and a call to memcmp costs more than the test.
inline bool SameText(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t u;
        std::uint64_t v;
        std::memcpy(&u, x + i, 8);
        std::memcpy(&v, y + i, 8);
        if (u != v) return false;
    }
    for (; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

} // namespace HalvornTools::ECSGame::DataMigration
