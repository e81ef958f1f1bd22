/*
 * Scalar and vector arithmetic without shared state. Rounding to an integer runs in two stages,
 * half-to-even and then a saturating conversion, while the vector overloads mostly apply a scalar
 * rule to each component.
 */
#include "HalvornTools/Utils/UtilsMath.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cstdint>

namespace HalvornTools {

// Picks the neighbour by distance from the floor; an exact half takes the even one: 2.5 gives 2,
// 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
double Detail::RoundHalfEven(double value)
{
    if (!std::isfinite(value)) return value;
    double lower = std::floor(value);
    double diff = value - lower;
    double rounded;
    if (diff > 0.5) {
        rounded = lower + 1.0;
    } else if (diff < 0.5) {
        rounded = lower;
    } else {
        rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    // Restores the sign of a zero result: -0.3 becomes -0.0.
    return std::copysign(rounded, value);
}

// NaN gives 0 and values beyond int saturate, because casting them directly is undefined
// behaviour.
int Detail::TruncToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return INT32_MAX;
    // The bound is one below INT32_MIN since the cast drops the fraction: -2147483648.5 still
    // converts validly.
    if (value <= -2147483649.0) return INT32_MIN;
    return static_cast<int>(value);
}

namespace Utils {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

float Sigmoid(float x) { return 1.0f / (std::exp(-x) + 1.0f); }

// Gives 0 at 0.5, minus infinity at 0, plus infinity at 1 and NaN outside that range.
float SigmoidInverse(float s) { return -std::log(1.0f / s - 1.0f); }

int Pow(int basE, int power)
{
    return Mathf::RoundToInt(std::pow(static_cast<float>(basE), static_cast<float>(power)));
}

// Multiplies power times, so a zero or negative power gives 1.
float PowerInt(float v, int power)
{
    float result = 1.0f;
    for (int i = 0; i < power; ++i) result *= v;
    return result;
}

double PowerInt(double v, int power)
{
    double result = 1.0;
    for (int i = 0; i < power; ++i) result *= v;
    return result;
}

// Measured from the floor, so negatives give a non-negative result: -0.25 gives 0.75.
float Frac(float v) { return v - std::floor(v); }

double Frac(double v) { return v - std::floor(v); }

int RoundToInt(double val) { return Detail::TruncToInt(Detail::RoundHalfEven(val)); }

int Sign(int val) { return val > 0 ? 1 : (val < 0 ? -1 : 0); }

// Unlike the int overload, false maps to -1, never 0.
int Sign(bool val) { return val ? 1 : -1; }

bool Between(int val, int min, int max, bool including)
{
    // Bounds are matched separately, so an inclusive test accepts either bound even when min
    // exceeds max.
    return (min < val && val < max) || (including && (val == min || val == max));
}

bool InRange(float v, float min, float max, bool including)
{
    return including ? (min <= v && v <= max) : (min < v && v < max);
}

float ZeroIfSmaller(float v, float eps) { return std::fabs(v) < eps ? 0.0f : v; }

Vector3 RemoveSmallComponents(Vector3 v, float eps)
{
    return {ZeroIfSmaller(v.x, eps), ZeroIfSmaller(v.y, eps), ZeroIfSmaller(v.z, eps)};
}

bool IsSane(float v) { return std::isfinite(v); }

bool IsSane(double v) { return std::isfinite(v); }

bool IsSane(Vector2 v) { return IsSane(v.x) && IsSane(v.y); }

bool IsSane(Vector3 v) { return IsSane(v.x) && IsSane(v.y) && IsSane(v.z); }

Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max)
{
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
}

Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max)
{
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y), Mathf::Clamp(v.z, min.z, max.z)};
}

// If min exceeds max, max wins because it is applied last.
double Clamp(double val, double min, double max) { return std::min(std::max(val, min), max); }

double Lerp(double from, double to, double t)
{
    t = Clamp(t, 0.0, 1.0);
    return (1.0 - t) * from + t * to;
}

double MoveTowards(double curr, double tgt, double maxDelta)
{
    // Tested before stepping so the result cannot overshoot: from 9 towards 10 with maxDelta 3
    // gives 10.
    if (std::fabs(curr - tgt) <= maxDelta) return tgt;
    return curr < tgt ? curr + maxDelta : curr - maxDelta;
}

Vector3 Rotate(Vector3 v, Engine::Quaternion rotation) { return rotation * v; }

Vector2 Rotate(Vector2 v, float degrees)
{
    float r = degrees * 0.017453292f;
    float c = std::cos(r), s = std::sin(r);
    // Positive angles turn x towards y: 90 degrees takes (1, 0) to about (0, 1).
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Vector2 XTo(Vector2 v, float x) { return {x, v.y}; }
Vector2 YTo(Vector2 v, float y) { return {v.x, y}; }
Vector3 ZTo(Vector2 v, float z) { return {v.x, v.y, z}; }
Vector3 XTo(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 YTo(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 ZTo(Vector3 v, float z) { return {v.x, v.y, z}; }
Vector3 XTo0(Vector3 v) { return {0.0f, v.y, v.z}; }
Vector3 YTo0(Vector3 v) { return {v.x, 0.0f, v.z}; }
Vector3 ZTo0(Vector3 v) { return {v.x, v.y, 0.0f}; }

} // namespace Utils

} // namespace HalvornTools
