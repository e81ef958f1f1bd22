/*
 * Provides a two-float value type with the usual vector arithmetic, interpolation, angles and text
 * output. Operations return new values, apart from the setters, the compound assignments and the
 * member Normalize, which change the object in place. Lengths are compared in squared form where
 * possible, and the square root is taken just when a real distance or direction is needed. The
 * named constants are defined after the struct, once the type is complete.
 */
#pragma once

#include "platform/engine/math/MathFormat.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Engine {

struct Vector2 {
    // Length below which Normalize gives up, and the distance within which == calls two vectors
    // equal.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index");
        }
    }
    // Reuses the switch of the mutable overload. The cast does no harm because the element is only
    // read and returned by value, and a bad index throws here too.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY) { x = newX; y = newY; }

    static Vector2 Normalize(Vector2 v)
    {
        // (3, 4) has length 5 and becomes (0.6, 0.8). A vector no longer than kEpsilon becomes
        // zero instead of being divided by a tiny number, so callers can't count on a unit result.
        float mag = v.magnitude();
        return mag > kEpsilon ? Vector2(v.x / mag, v.y / mag) : Vector2();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0 to 1 extrapolates: from 0 to 10 with t 1.5 gives 15. Lerp clamps t before coming
    // here.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        float dx = target.x - current.x;
        float dy = target.y - current.y;
        float sqrDist = dx * dx + dy * dy;
        // Returning target itself makes repeated steps end exactly on it, and the zero test
        // prevents a division by zero below. The sign check is needed because squaring would hide
        // a negative step, which moves away from target.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = std::sqrt(sqrDist);
        // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6).
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to)
    {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // Returns 0 when a vector is zero or so short that the division would be meaningless.
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        float sqrMag = v.sqrMagnitude();
        // Also returns a zero vector early, so the division below never has a zero length. With
        // maxLength 5, (6, 8) has length 10 and becomes (3, 4).
        if (sqrMag <= maxLength * maxLength) return v;
        float mag = std::sqrt(sqrMag);
        return {v.x / mag * maxLength, v.y / mag * maxLength};
    }
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        // Expects normal to have length 1, as it is not normalized here. Direction (1, -1) against
        // normal (0, 1) has dot -1 and factor 2, giving (1, 1).
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }

    std::string ToString() const { return Detail::FormatComponents({x, y}); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float f) { x *= f; y *= f; return *this; }
    constexpr Vector2& operator/=(float f) { x /= f; y /= f; return *this; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component, like Scale; use Dot for the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float f) { return {v.x * f, v.y * f}; }
    friend constexpr Vector2 operator*(float f, Vector2 v) { return {v.x * f, v.y * f}; }
    friend constexpr Vector2 operator/(Vector2 v, float f) { return {v.x / f, v.y / f}; }
    // Approximate, as game code compares positions with ==.
    friend constexpr bool operator==(Vector2 a, Vector2 b)
    {
        float dx = a.x - b.x, dy = a.y - b.y;
        // Compares squared distance with squared tolerance, which avoids a square root. Such
        // equality is not transitive: a can equal b and b equal c while a differs from c, so it
        // doesn't suit hashing or sorting.
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.ToString(); }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

} // namespace Engine
