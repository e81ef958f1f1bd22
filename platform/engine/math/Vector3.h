/*
 * Provides the three-float counterpart of Vector2, adding cross products, projection and angles
 * signed about an axis. Arguments are taken by value and results returned as new vectors; just the
 * setters, the compound assignments, the member Normalize and the mutable index operator give
 * write access. Angle, Project and Normalize each test for vectors too short to have a direction
 * and return zero in that case. SignedAngle builds on Angle and Cross, and ProjectOnPlane on
 * Project, so a change in one shows in the other.
 */
#pragma once

#include "platform/engine/math/MathFormat.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Engine {

// Left-handed, y up: right = +x, up = +y, forward = +z.
struct Vector3 {
    static constexpr float kEpsilon = 0.00001f;
    // Lower limit for the product of two lengths in Angle, far smaller than kEpsilon so that short
    // but usable vectors still give an angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so two floats make a vector in the plane z = 0.
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // A 2D vector widens implicitly (z = 0); narrowing back is explicit.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    // These constants have the type being defined, which is incomplete here, so they are only
    // declared; the constexpr definitions come after the struct.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index");
        }
    }
    // Forwards to the mutable overload to share its range check; the element is returned by value,
    // so nothing const is modified.
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    // Cheaper than magnitude and enough for comparing distances, provided the other side is
    // squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

    static Vector3 Normalize(Vector3 v)
    {
        float mag = v.magnitude();
        // A vector no longer than kEpsilon yields zero rather than a unit vector, so a caller that
        // needs a direction must allow for that.
        return mag > kEpsilon ? Vector3(v.x / mag, v.y / mag, v.z / mag) : Vector3();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(up, forward) = right in this left-handed frame.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        // The order of arguments matters: swapping a and b negates the result. Parallel vectors,
        // or a zero one, give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        // At t = 1 rounding may leave the result slightly off b, so don't rely on matching it bit
        // for bit.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves at most maxDistanceDelta toward target, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        float dx = target.x - current.x;
        float dy = target.y - current.y;
        float dz = target.z - current.z;
        float sqrDist = dx * dx + dy * dy + dz * dz;
        // The zero test protects the division by dist. The squared comparison is valid just for a
        // step of zero or more; a negative step skips it and moves away from target.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = std::sqrt(sqrDist);
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
                current.z + dz / dist * maxDistanceDelta};
    }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to)
    {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Keeps the cosine within the domain of acos, which rounding could otherwise leave for
        // parallel or opposite vectors.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when turning from -> to is clockwise about axis (seen along it).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        // Just the sign of the dot product is used, so axis need not have length 1. Turning from
        // forward to right about up, the cross product is up, the dot product 1 and the result +90
        // degrees.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        float sqrMag = v.sqrMagnitude();
        // Comparing squares skips the root for vectors already short enough, and catches the zero
        // vector before the division.
        if (sqrMag <= maxLength * maxLength) return v;
        float mag = std::sqrt(sqrMag);
        return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
    }
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        // Dividing by the squared length lets onNormal have any length. For v (3, 4, 0) and
        // onNormal (2, 0, 0), sqrMag is 4 and factor 6 / 4 = 1.5, giving (3, 0, 0).
        float sqrMag = Dot(onNormal, onNormal);
        // An onNormal of almost no length has no direction to project on, so the projection is
        // zero.
        if (sqrMag < Mathf::Epsilon) return {};
        float factor = Dot(v, onNormal) / sqrMag;
        return {onNormal.x * factor, onNormal.y * factor, onNormal.z * factor};
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
    {
        // Removes the part of v along the normal: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4,
        // 0). With a zero normal the projection is zero and v comes back unchanged.
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        // Unlike Project, this doesn't divide by the length of normal, so it must be a unit
        // vector. Direction (1, -1, 0) against up gives factor 2 and result (1, 1, 0).
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }

    std::string ToString() const { return Detail::FormatComponents({x, y, z}); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
    constexpr Vector3& operator/=(float f) { x /= f; y /= f; z /= f; return *this; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float f) { return {v.x * f, v.y * f, v.z * f}; }
    friend constexpr Vector3 operator*(float f, Vector3 v) { return {v.x * f, v.y * f, v.z * f}; }
    friend constexpr Vector3 operator/(Vector3 v, float f) { return {v.x / f, v.y / f, v.z / f}; }
    // Approximate, as game code compares positions with ==.
    friend constexpr bool operator==(Vector3 a, Vector3 b)
    {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        // The tolerance is an absolute distance and doesn't grow with the coordinates. A NaN
        // component makes the comparison false.
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    friend std::ostream& operator<<(std::ostream& out, Vector3 v) { return out << v.ToString(); }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// A starting value for a running Min: Min(positiveInfinity, v) is v. negativeInfinity does the
// same for Max.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

} // namespace Engine
