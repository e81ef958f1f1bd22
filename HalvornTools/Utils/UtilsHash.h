#pragma once

#include "HalvornTools/Utils/UtilsTraits.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

// A stable 64-bit hash: saved and compared across runs, devices and versions, so its values
// must never change. All arithmetic wraps around in 64 bits.
namespace HalvornTools::Detail {
// h = (h + v) x 2049, then h ^= h >> 7 (arithmetic shift).
constexpr int64_t HashStep(int64_t h, int64_t v)
{
    int64_t mixed = static_cast<int64_t>((static_cast<uint64_t>(h) + static_cast<uint64_t>(v)) * 2049u);
    return mixed ^ (mixed >> 7);
}
} // namespace HalvornTools::Detail

namespace HalvornTools::Utils {

inline constexpr int64_t startHashSalt = 925549877;

constexpr int64_t ToHash(int64_t val) { return Detail::HashStep(startHashSalt, val); }
constexpr int64_t ToHash(int32_t val) { return ToHash(static_cast<int64_t>(val)); }
constexpr int64_t ToHash(bool val) { return ToHash(static_cast<int32_t>(val ? 1 : 0)); }

constexpr int64_t ToHash(int64_t val1, int64_t val2, std::span<const int64_t> vals = {})
{
    int64_t h = Detail::HashStep(Detail::HashStep(startHashSalt, val1), val2);
    for (int64_t v : vals) h = Detail::HashStep(h, v);
    return h;
}

template <std::convertible_to<int64_t>... Rest>
    requires(sizeof...(Rest) > 0)
constexpr int64_t ToHash(int64_t val1, int64_t val2, Rest... vals)
{
    const int64_t rest[] = {static_cast<int64_t>(vals)...};
    return ToHash(val1, val2, std::span<const int64_t>(rest));
}

// The text's 32-bit string hash over its UTF-16 code units (stopping at an embedded NUL),
// sign-extended; not passed through the step.
int64_t ToHash(std::string_view val);
inline int64_t ToHash(const std::string& val) { return ToHash(std::string_view(val)); }
inline int64_t ToHash(const char* val) { return ToHash(std::string_view(val)); }

// The 32-bit string hash itself.
int32_t TextHashCode(std::string_view text);

// Order-dependent hash of a collection from the hashes of its items; empty gives startHashSalt.
template <std::ranges::input_range R, class F>
    requires std::invocable<F&, const std::ranges::range_value_t<R>&>
int64_t ToHash(const R& items, F itemToHash)
{
    int64_t h = startHashSalt;
    for (const auto& item : items) h = ToHash(h, static_cast<int64_t>(itemToHash(item)));
    return h;
}

} // namespace HalvornTools::Utils
