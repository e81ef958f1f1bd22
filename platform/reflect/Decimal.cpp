/*
 * Converts a 96-bit decimal to and from integers, text and double, and compares two of them by
 * value. Magnitude joins the three stored words into one 128-bit integer and Make splits such an
 * integer again, so the arithmetic in between is plain integer work. Parse and FromBits refuse bad
 * input with nullopt instead of throwing.
 */
#include "platform/reflect/Decimal.h"

#include <algorithm>
#include <cmath>

namespace Reflect {

namespace {

using U128 = unsigned __int128;

// The largest value three 32-bit words hold.
constexpr U128 kMaxMagnitude = (static_cast<U128>(1) << 96) - 1;

U128 Magnitude(const Decimal& d)
{
    return (static_cast<U128>(d.hi) << 64) | (static_cast<U128>(d.mid) << 32) | d.lo;
}

// Checks nothing: the caller must pass a magnitude of at most 96 bits, as higher bits are dropped,
// and a scale of 0 to 28.
Decimal Make(U128 magnitude, int scale, bool negative)
{
    Decimal d;
    d.lo = static_cast<std::uint32_t>(magnitude);
    d.mid = static_cast<std::uint32_t>(magnitude >> 32);
    d.hi = static_cast<std::uint32_t>(magnitude >> 64);
    d.flags = (static_cast<std::uint32_t>(scale) << 16) | (negative ? 0x80000000u : 0u);
    return d;
}

} // namespace

Decimal Decimal::FromInt64(std::int64_t value)
{
    bool negative = value < 0;
    // Negating the lowest int64 directly would overflow, so one is added before and after: -5
    // becomes 4, then 5.
    U128 magnitude = negative ? static_cast<U128>(-(value + 1)) + 1 : static_cast<U128>(value);
    return Make(magnitude, 0, negative);
}

Decimal Decimal::FromUInt64(std::uint64_t value) { return Make(value, 0, false); }

std::optional<Decimal> Decimal::FromBits(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi,
                                         std::uint32_t flags)
{
    // Only the scale byte and the sign bit may be set, and the scale is at most 28.
    if ((flags & 0x7F00FFFFu) != 0 || ((flags >> 16) & 0xFF) > kMaxScale) return std::nullopt;
    // The words are kept exactly as given, so a negative zero or trailing zeros survive.
    Decimal d;
    d.lo = lo;
    d.mid = mid;
    d.hi = hi;
    d.flags = flags;
    return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    U128 magnitude = 0;
    int scale = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // Checking after each digit keeps the product far below 128 bits, so it cannot wrap.
        if (magnitude > kMaxMagnitude) return std::nullopt;
        if (inFraction && ++scale > kMaxScale) return std::nullopt;
    }
    if (!anyDigit) return std::nullopt;
    // "1.50" gives magnitude 150 and scale 2; "-0" loses its sign.
    return Make(magnitude, scale, negative && magnitude != 0);
}

std::string Decimal::ToString() const
{
    U128 magnitude = Magnitude(*this);
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // Digits are still in reverse here, so zeros appended now end up leading: magnitude 5 with
    // scale 2 becomes "500", "005", then "0.05".
    int scale = Scale();
    while (static_cast<int>(digits.size()) <= scale) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (scale > 0) digits.insert(digits.end() - scale, '.');
    if (IsNegative() && !IsZero()) digits.insert(digits.begin(), '-');
    return digits;
}

double Decimal::ToDouble() const
{
    double value = static_cast<double>(Magnitude(*this)) / std::pow(10.0, Scale());
    return IsNegative() ? -value : value;
}

bool operator==(const Decimal& a, const Decimal& b)
{
    // Strips trailing fraction zeros so equal numbers get equal words: 150 with scale 2 and 15
    // with scale 1 both become 15 with scale 1.
    auto normalise = [](const Decimal& d) {
        U128 magnitude = Magnitude(d);
        int scale = d.Scale();
        while (scale > 0 && magnitude % 10 == 0) {
            magnitude /= 10;
            --scale;
        }
        return Make(magnitude, magnitude == 0 ? 0 : scale, magnitude != 0 && d.IsNegative());
    };
    Decimal x = normalise(a);
    Decimal y = normalise(b);
    return x.lo == y.lo && x.mid == y.mid && x.hi == y.hi && x.flags == y.flags;
}

} // namespace Reflect
