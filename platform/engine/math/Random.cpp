/*
 * Turns one 32-bit seed into a repeatable stream of integers, floats and random points. SetSeed
 * fills the four state words and NextUInt steps them; the integer, float and vector draws are all
 * built on NextUInt, so each draw shifts what later callers get from the same generator.
 */
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine {

namespace {

uint32_t RotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// splitmix32: spreads a small seed over the whole state, which must never be all zero.
uint32_t SplitMix(uint32_t& seed)
{
    uint32_t z = (seed += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

Random::Random() : Random(std::random_device{}()) {}

Random::Random(uint32_t seed) { SetSeed(seed); }

void Random::SetSeed(uint32_t seed)
{
    // SplitMix advances seed through its reference, so one seed yields four different words.
    for (uint32_t& word : state) word = SplitMix(seed);
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

uint32_t Random::NextUInt()
{
    uint32_t result = RotateLeft(state[1] * 5u, 7) * 9u;
    uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 11);
    return result;
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) return min;
    // Widening to 64 bits first keeps the subtraction from overflowing when min is very negative
    // and maxExclusive very large.
    uint32_t span = static_cast<uint32_t>(int64_t(maxExclusive) - int64_t(min));
    // Multiply-and-reject: unbiased for every span.
    uint64_t product = uint64_t(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so a low half of 0 to 3 is drawn again and
        // each result keeps an equal share.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = uint64_t(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(int64_t(min) + int64_t(product >> 32));
}

float Random::value()
{
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 0 and 1 both reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max)
{
    float t = value();
    float result = (1.0f - t) * min + t * max;
    // Rounding must never leave the interval.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

Vector2 Random::insideUnitCircle()
{
    // Draws in the square until a point lands in the disc, so the number of values consumed varies
    // from call to call.
    for (;;) {
        Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::insideUnitSphere()
{
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere()
{
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        float sqrMagnitude = v.sqrMagnitude();
        // Points near the centre have a poorly defined direction.
        if (sqrMagnitude > 1e-4f && sqrMagnitude <= 1.0f) return v / std::sqrt(sqrMagnitude);
    }
}

Random& Random::Shared()
{
    // Built on the first call, with a seed from random_device until SetSeed replaces it.
    static Random shared;
    return shared;
}

} // namespace Engine
