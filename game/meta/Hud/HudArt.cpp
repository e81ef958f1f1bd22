/*
 * Draws the HUD's small pictures from formulas. Each picture is a function from a point to a
 * colour or nothing; Paint samples it into an image and Make wraps that image as a sprite. The
 * first call of a picture's function does the work, and later calls return the same sprite.
 */
#include "game/meta/Hud/HudArt.h"

#include "platform/engine/math/Color.h"
#include "platform/engine/sdl/Image.h"
#include "platform/engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace Roadix::HudArt {

namespace {

using Engine::Color;
// The colour of a point of the picture, (0, 0) top-left to (1, 1) bottom-right; none: clear.
using Shade = std::function<std::optional<Color>(float x, float y)>;

// Shapes are given in fractions of the picture, so a new size rescales them all. At 96 with 4 x 4
// samples, one picture takes 147,456 calls of its shade.
constexpr int kSize = 96;
constexpr int kSamples = 4;

// 4 x 4 samples per pixel, so the edges come out smooth.
Engine::Image Paint(const Shade& shade)
{
    Engine::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples lie at the centres of the sub-cells, at 0.125, 0.375, 0.625 and
                    // 0.875 of a pixel in each direction.
                    const std::optional<Color> c = shade((x + (sx + 0.5f) / kSamples) / kSize,
                                                         (y + (sy + 0.5f) / kSamples) / kSize);
                    if (!c) continue;
                    // Weighted by alpha, so that clear samples don't darken the colour at an edge.
                    r += c->r * c->a;
                    g += c->g * c->a;
                    b += c->b * c->a;
                    a += c->a;
                }
            std::uint8_t* p = image.At(x, y);
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
            // Colours are averaged over the covered samples; the cover is the alpha.
            p[0] = a > 0 ? byte(r / a) : 0;
            p[1] = a > 0 ? byte(g / a) : 0;
            p[2] = a > 0 ? byte(b / a) : 0;
            // Divided by all 16 samples, covered or not: a pixel with 4 opaque samples gets alpha
            // 0.25, stored as 64, and keeps its full colour.
            p[3] = byte(a / (kSamples * kSamples));
        }
    return image;
}

float DistanceFromCentre(float x, float y) { return std::hypot(x - 0.5f, y - 0.5f); }

// Distance from the point to the segment a-b.
float DistanceToSegment(float x, float y, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    // Position of the nearest point along the segment, 0 at a and 1 at b. The clamp makes points
    // beyond an end measure to that end, which rounds the ends of a thick line. The two ends must
    // differ, or this divides by zero.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

std::shared_ptr<Engine::UI::Sprite> Make(const char* name, const Shade& shade)
{
    return Engine::UI::Sprite::FromImage(name, Paint(shade));
}

} // namespace

std::shared_ptr<Engine::UI::Sprite> Coin()
{
    // The static keeps its own reference, so the sprite outlives every caller's copy.
    static const auto sprite = Make("HudCoin", [](float x, float y) -> std::optional<Color> {
        const float d = DistanceFromCentre(x, y);
        // Tested from the outside in: past 0.48 is clear, then the rim down to 0.38, then the
        // highlight, then the plain face.
        if (d > 0.48f) return std::nullopt;
        if (d > 0.38f) return Color(0.85f, 0.55f, 0.05f, 1);
        if (std::hypot(x - 0.38f, y - 0.36f) < 0.08f) return Color(1.0f, 0.95f, 0.7f, 1);
        return Color(1.0f, 0.78f, 0.12f, 1);
    });
    return sprite;
}

std::shared_ptr<Engine::UI::Sprite> Kill()
{
    static const auto sprite = Make("HudKill", [](float x, float y) -> std::optional<Color> {
        if (DistanceFromCentre(x, y) > 0.48f) return std::nullopt;
        // The nearer of the two diagonals counts, so one test draws both strokes, each 0.14 wide
        // or about 13 pixels.
        const float cross = std::min(DistanceToSegment(x, y, 0.3f, 0.3f, 0.7f, 0.7f),
                                     DistanceToSegment(x, y, 0.7f, 0.3f, 0.3f, 0.7f));
        if (cross < 0.07f) return Color::white;
        return Color(0.86f, 0.16f, 0.16f, 1);
    });
    return sprite;
}

std::shared_ptr<Engine::UI::Sprite> Crown()
{
    static const auto sprite = Make("HudCrown", [](float x, float y) -> std::optional<Color> {
        const Color gold(1.0f, 0.80f, 0.15f, 1);
        // The band.
        if (x > 0.12f && x < 0.88f && y > 0.62f && y < 0.82f) return gold;
        // Three points over it, each a triangle from the band up to its tip.
        const float tips[] = {0.16f, 0.5f, 0.84f};
        for (const float tip : tips) {
            // The half-width shrinks with height: at y = 0.41 the height is 0.5 and the point
            // reaches 0.085 to each side. At the band it is 0.17, so neighbouring points, 0.34
            // apart, just meet.
            const float height = (0.62f - y) / 0.42f; // 0 at the band, 1 at the tip's height
            if (height < 0 || height > 1) continue;
            if (std::abs(x - tip) < 0.17f * (1 - height)) return gold;
        }
        // Balls on the tips.
        for (const float tip : tips)
            if (std::hypot(x - tip, y - 0.18f) < 0.07f) return gold;
        return std::nullopt;
    });
    return sprite;
}

} // namespace Roadix::HudArt
