/*
 * Provides a four-float value type whose arithmetic, length and comparison treat w as an ordinary
 * component. Vector2 and Vector3 values convert to it implicitly, so they can be passed where a
 * Vector4 is expected, while the way back takes a cast. Its functions follow the pattern of the
 * smaller vectors: static ones return new values, and Lerp clamps t before handing over to
 * LerpUnclamped.
 */
#pragma once

#include "platform/engine/math/MathFormat.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Engine {

struct Vector4 {
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // Smaller vectors widen implicitly with zeros; narrowing is explicit.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // Needed beside the Vector3 constructor because C++ applies at most one user-defined
    // conversion implicitly, so a Vector2 would not get here by way of Vector3.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Just drops w; x, y and z are not divided by it.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    // Declared here and defined after the struct, as a constexpr object needs a complete type.
    static const Vector4 zero;
    static const Vector4 one;

    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index");
        }
    }
    // The mutable overload does the lookup and throws for an index outside 0 to 3; the value is
    // copied out, so the const object stays untouched.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Vector4 Normalize(Vector4 v)
    {
        float mag = v.magnitude();
        // w counts toward the length, so (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8). Lengths up to
        // kEpsilon give the zero vector.
        return mag > kEpsilon ? Vector4(v.x / mag, v.y / mag, v.z / mag, v.w / mag) : Vector4();
    }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        // No clamping here: t below 0 or above 1 runs past a or b, in w as well.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
    {
        Vector4 to(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
        float sqrDist = to.sqrMagnitude();
        // Ends exactly on target once it is within reach, and keeps a zero distance out of the
        // division below. A negative step never counts as arrival, though its square is positive.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From zero to (0, 0, 3, 4) with a step of 2, the distance is 5 and factor 0.4, giving (0,
        // 0, 1.2, 1.6).
        float factor = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + to.x * factor, current.y + to.y * factor, current.z + to.z * factor,
                current.w + to.w * factor};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }

    std::string ToString() const { return Detail::FormatComponents({x, y, z, w}); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float f) { x *= f; y *= f; z *= f; w *= f; return *this; }
    constexpr Vector4& operator/=(float f) { x /= f; y /= f; z /= f; w /= f; return *this; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float f) { return {v.x * f, v.y * f, v.z * f, v.w * f}; }
    friend constexpr Vector4 operator*(float f, Vector4 v) { return {v.x * f, v.y * f, v.z * f, v.w * f}; }
    friend constexpr Vector4 operator/(Vector4 v, float f) { return {v.x / f, v.y / f, v.z / f, v.w / f}; }
    friend constexpr bool operator==(Vector4 a, Vector4 b)
    {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        // Differences add up across components: 0.000006 in one gives 3.6e-11, under the limit of
        // 1e-10, but the same in all four gives 1.44e-10 and the vectors differ.
        return dx * dx + dy * dy + dz * dz + dw * dw < kEpsilon * kEpsilon;
    }
    friend std::ostream& operator<<(std::ostream& out, Vector4 v) { return out << v.ToString(); }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace Engine
