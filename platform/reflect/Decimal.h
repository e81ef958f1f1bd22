#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Reflect {

// The class library's 128-bit decimal: a 96-bit magnitude (lo, mid, hi), a power-of-ten scale
// of 0 to 28 in bits 16..23 of flags and the sign in bit 31. The world save writes exactly
// these four words, so the layout is kept as is; only conversions and comparison are offered.
struct Decimal {
    std::uint32_t lo = 0;
    std::uint32_t mid = 0;
    std::uint32_t hi = 0;
    std::uint32_t flags = 0;

    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt64(std::int64_t value);
    static Decimal FromUInt64(std::uint64_t value);
    // From the four stored words; nullopt when the flags word is not a valid decimal's.
    static std::optional<Decimal> FromBits(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi,
                                           std::uint32_t flags);
    // Invariant text: optional "-", digits, optional "." and digits; no exponent, no blanks.
    // nullopt when it does not fit (more than 28 fraction digits or a magnitude above 2^96-1).
    static std::optional<Decimal> Parse(std::string_view text);

    int Scale() const { return static_cast<int>((flags >> 16) & 0xFF); }
    bool IsNegative() const { return (flags & 0x80000000u) != 0; }
    bool IsZero() const { return lo == 0 && mid == 0 && hi == 0; }

    // Invariant text with "." and the scale's trailing zeros kept ("1.50").
    std::string ToString() const;
    double ToDouble() const;

    // Numeric equality: 1.0 equals 1, and -0 equals 0.
    friend bool operator==(const Decimal& a, const Decimal& b);
};

} // namespace Reflect
