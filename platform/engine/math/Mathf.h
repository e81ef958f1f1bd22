/*
 * Gathers stateless scalar math for the other math types: thin wrappers over the standard library,
 * plus clamping, interpolation, wrapping and rounding. The angle functions rest on Repeat, which
 * folds a difference into one turn before the shorter direction is picked. The integer conversions
 * round first and then pass through ToIntSaturated, so the cast at the end stays in range.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Engine {

// Scalar helpers with the semantics game code expects (angles in degrees, clamped lerps,
// halves rounded to even).
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // Smallest positive float: denormals are kept (no fast-math), so this is not zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    // Saturates at INT_MIN, whose negation does not fit.
    static int Abs(int v) { return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v); }
    // A NaN in a makes the comparison false and yields b; the same holds for Max.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // NaN fails both tests and comes back unchanged. With min above max, a value below min gives
    // min.
    static float Clamp(float value, float min, float max)
    {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max)
    {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Also works for a descending range: InverseLerp(10, 0, 2.5) is 0.75. An empty range gives 0
    // instead of dividing by zero.
    static float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Goes the short way round and does not wrap the result: from 350 to 10 at t = 0.5 the delta
    // is 20 and the answer is 360.
    static float LerpAngle(float a, float b, float t)
    {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }

    static float MoveTowards(float current, float target, float maxDelta)
    {
        // Returning target itself prevents overshoot and lands on it exactly. A negative maxDelta
        // fails this test and moves away from target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // t wrapped into [0, length]; 0 for a zero length rather than NaN.
    static float Repeat(float t, float length)
    {
        if (length == 0.0f) return 0.0f;
        // floor, unlike fmod, keeps negative input in range: Repeat(-30, 360) gives 330. The clamp
        // removes rounding spill at either end.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced between 0 and length.
    static float PingPong(float t, float length)
    {
        // One full bounce takes twice the length: PingPong(7, 5) keeps t = 7 and returns 5 - 2 =
        // 3.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    static bool Approximately(float a, float b)
    {
        // The tolerance is relative to the larger magnitude, so 1e-10 and 0 do not match. The
        // Epsilon term keeps it above zero when both values are 0, where a strict comparison would
        // otherwise fail.
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // Nearest integer, halves to the even one, whatever the FPU rounding mode is.
    static float Round(float f)
    {
        if (!std::isfinite(f)) return f;
        float lower = std::floor(f);
        float diff = f - lower;
        if (diff > 0.5f) return lower + 1.0f;
        if (diff < 0.5f) return lower;
        // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target)
    {
        // From 10 to 350 Repeat gives 340, which becomes -20; from 350 to 10 it gives 20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Aims at current + delta rather than target so the step takes the short way: from 350
        // towards 10 by 5 gives 355.
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Float to int without undefined behaviour: out-of-range values saturate, NaN gives 0.
    static int ToIntSaturated(float f)
    {
        if (std::isnan(f)) return 0;
        // 2147483648 is exactly representable as a float but INT_MAX is not, hence >= here. The
        // lower bound itself fits in an int, hence the strict < below.
        if (f >= 2147483648.0f) return INT_MAX;
        if (f < -2147483648.0f) return INT_MIN;
        return static_cast<int>(f);
    }
};

} // namespace Engine
