/*
 * Draws antialiased shapes into RGBA images from signed distance formulas. Each public method
 * supplies a distance in pixels, and Shape samples it at every pixel centre and turns it into
 * alpha.
 */
#include "platform/engine/sdl/ProceduralSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Fills the image from a signed distance (negative inside) evaluated at pixel centres.
template <typename Distance>
Image Shape(int width, int height, Color color, Distance distance)
{
    Image image(width, height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge fades over one pixel: a distance of -0.5 is fully covered, 0 is half
            // covered and 0.5 is empty. Uncovered pixels keep the colour and lose only their
            // alpha.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            std::uint8_t* p = image.At(x, y);
            p[0] = ToByte(color.r);
            p[1] = ToByte(color.g);
            p[2] = ToByte(color.b);
            p[3] = ToByte(color.a * coverage);
        }
    }
    return image;
}

} // namespace

Image ProceduralSprite::RoundedRect(int width, int height, float radius, Color color)
{
    const float hw = static_cast<float>(std::max(width, 0)) * 0.5f;
    const float hh = static_cast<float>(std::max(height, 0)) * 0.5f;
    // The half sizes are kept at zero or above because std::clamp needs its upper bound to be no
    // less than its lower one.
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    return Shape(width, height, color, [=](float px, float py) {
        // The offset is measured from the rectangle shrunk by r. For 10x10 with r = 2, the corner
        // pixel has qx = qy = 1.5, so the distance is 2.12 - 2 = 0.12 and the coverage about 0.38.
        const float qx = std::abs(px - hw) - (hw - r);
        const float qy = std::abs(py - hh) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        const float inside = std::min(std::max(qx, qy), 0.0f);
        return outside + inside - r;
    });
}

Image ProceduralSprite::Circle(int diameter, Color color)
{
    const float c = static_cast<float>(std::max(diameter, 0)) * 0.5f;
    return Shape(diameter, diameter, color, [=](float px, float py) { return std::hypot(px - c, py - c) - c; });
}

// With diameter 20 and thickness 4 the band centres on radius 8: radius 9 gives 1 - 2 = -1,
// covered, and radius 5 gives 3 - 2 = 1, empty.
Image ProceduralSprite::Ring(int diameter, float thickness, Color color)
{
    const float c = static_cast<float>(std::max(diameter, 0)) * 0.5f;
    const float t = std::clamp(thickness, 0.0f, c);
    // Distance to the band between radii c - t and c.
    return Shape(diameter, diameter, color,
                 [=](float px, float py) { return std::abs(std::hypot(px - c, py - c) - (c - t * 0.5f)) - t * 0.5f; });
}

Image ProceduralSprite::Solid(int width, int height, Color color)
{
    // A constant -1 clamps to full coverage everywhere, so no edge is softened.
    return Shape(width, height, color, [](float, float) { return -1.0f; });
}

} // namespace Engine
