/*
 * Stores a rectangle as a corner plus a size and derives its maximum edges and centre on demand.
 * The edge setters rewrite corner and size together, while the hit tests compare derived edges.
 * Sizes may be negative; the allowInverse overloads first pass through OrderedMinMax, which turns
 * such a rectangle into an equal area with positive size.
 */
#pragma once

#include "platform/engine/math/MathFormat.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <ostream>
#include <string>

namespace Engine {

// Axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Only declared here because Rect is still incomplete inside its own body; the constexpr
    // definition follows the struct.
    static const Rect zero;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float value) { float oldMax = xMax(); x = value; width = oldMax - x; }
    // The old maximum must be read before y changes. With y 2 and height 6, SetYMin(5) keeps the
    // maximum at 8 and leaves height 3; a value above 8 makes the height negative.
    constexpr void SetYMin(float value) { float oldMax = yMax(); y = value; height = oldMax - y; }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetPosition(Vector2 value) { x = value.x; y = value.y; }
    // The minimum corner stays put, so the centre moves.
    constexpr void SetSize(Vector2 value) { width = value.x; height = value.y; }
    // Uses the current size, so when both change, call SetSize first.
    constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }

    // Minimum edges inside, maximum edges outside, so tiled rects never share a point.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Ignores z.
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    // allowInverse: a negative width or height still counts its area.
    constexpr bool Contains(Vector3 point, bool allowInverse) const
    {
        // A Vector2 point also reaches this overload, by widening to Vector3. Without allowInverse
        // a negative width or height contains no point, as its minimum edge lies beyond its
        // maximum.
        return allowInverse ? OrderedMinMax().Contains(point) : Contains(point);
    }
    constexpr bool Overlaps(const Rect& other) const
    {
        // Strict comparisons mean that rectangles sharing just an edge do not overlap. A rectangle
        // of zero size still overlaps one that strictly surrounds it.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const
    {
        return allowInverse ? OrderedMinMax().Overlaps(other.OrderedMinMax()) : Overlaps(other);
    }

    // (0,0) is the minimum corner and (1,1) the maximum one.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized)
    {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalized.x), Mathf::Lerp(rect.y, rect.yMax(), normalized.y)};
    }
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point)
    {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x), Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    std::string ToString() const
    {
        return "(x:" + Detail::FormatNumber(x) + ", y:" + Detail::FormatNumber(y) + ", width:" +
               Detail::FormatNumber(width) + ", height:" + Detail::FormatNumber(height) + ")";
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b)
    {
        // Exact comparison, unlike the tolerant == of the vector types.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << r.ToString(); }

private:
    constexpr Rect OrderedMinMax() const
    {
        // For x 5 and width -3 this gives x0 2 and, below, width 3, covering the same span from 2
        // to 5.
        float x0 = width < 0.0f ? x + width : x;
        float y0 = height < 0.0f ? y + height : y;
        return {x0, y0, width < 0.0f ? -width : width, height < 0.0f ? -height : height};
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Engine
