/*
 * Holds a four-channel colour value with arithmetic, indexing, interpolation and text output. The
 * operators work on alpha exactly as on the other channels and nothing clamps a result, so sums
 * may leave 0..1. Equality goes through Vector4 and so follows its comparison rule, while printing
 * goes through the shared two-decimal formatter. The named constants are declared inside the
 * struct and defined after it, once the type is complete.
 */
#pragma once

#include "platform/engine/math/MathFormat.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace Engine {

// Linear RGBA, each channel a float normally in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Leaves alpha at 0, so Color() equals clear, whereas the three-argument form below gives an
    // opaque colour.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    float& operator[](int index)
    {
        switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index");
        }
    }
    // Reuses the switch above. The const_cast does no harm because the element is just read and
    // returned by value.
    float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // The weights add up to 1, so white gives 1 and pure green 0.587. Alpha is ignored.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const
    {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }

    // t is limited to 0..1 here; LerpUnclamped extrapolates, for instance t = 2 from black to gray
    // gives white.
    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color from, Color to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Red prints as RGBA(1.00, 0.00, 0.00, 1.00).
    std::string ToString() const { return "RGBA" + Detail::FormatComponents({r, g, b, a}); }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend constexpr Color operator*(float f, Color c) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend constexpr Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend std::ostream& operator<<(std::ostream& out, Color c) { return out << c.ToString(); }
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not the sum of red and green: its green is about 0.92 and its blue slightly above zero.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Engine
