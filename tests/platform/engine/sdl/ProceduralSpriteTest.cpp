#include "platform/engine/sdl/ProceduralSprite.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Image;
using Engine::ProceduralSprite;

namespace {

int Alpha(const Image& image, int x, int y) { return image.At(x, y)[3]; }

} // namespace

TEST(ProceduralSpriteTest, RoundedRectIsClearAtItsCornersAndSolidAlongItsEdges)
{
    const Image image = ProceduralSprite::RoundedRect(40, 24, 8.0f);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 24);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 0}, std::pair{0, 23}, std::pair{39, 23}, std::pair{1, 1}})
        EXPECT_EQ(Alpha(image, x, y), 0) << x << "," << y;
    // Edge midpoints and the centre are inside the straight parts.
    for (auto [x, y] : {std::pair{20, 0}, std::pair{20, 23}, std::pair{0, 12}, std::pair{39, 12}, std::pair{20, 12}})
        EXPECT_EQ(Alpha(image, x, y), 255) << x << "," << y;
    // The rounding is anti-aliased: somewhere on the arc alpha is partial.
    bool partial = false;
    for (int i = 0; i < 8; ++i) {
        const int a = Alpha(image, i, i);
        partial = partial || (a > 0 && a < 255);
    }
    EXPECT_TRUE(partial);
    // White, so a tint colours it.
    EXPECT_EQ(image.At(20, 12)[0], 255);
}

TEST(ProceduralSpriteTest, RadiusIsLimitedToHalfTheShorterSide)
{
    // A radius too large becomes a pill: still solid at the centre line.
    const Image pill = ProceduralSprite::RoundedRect(30, 10, 100.0f);
    EXPECT_EQ(Alpha(pill, 15, 5), 255);
    EXPECT_EQ(Alpha(pill, 0, 0), 0);
    const Image square = ProceduralSprite::RoundedRect(6, 6, 0.0f);
    EXPECT_EQ(Alpha(square, 0, 0), 255);
}

TEST(ProceduralSpriteTest, CircleAndRing)
{
    const Image circle = ProceduralSprite::Circle(32, Color::red);
    EXPECT_EQ(Alpha(circle, 0, 0), 0);
    EXPECT_EQ(Alpha(circle, 16, 16), 255);
    EXPECT_EQ(Alpha(circle, 16, 1), 255);
    EXPECT_EQ(circle.At(16, 16)[0], 255);
    EXPECT_EQ(circle.At(16, 16)[1], 0);

    const Image ring = ProceduralSprite::Ring(32, 4.0f);
    EXPECT_EQ(Alpha(ring, 16, 16), 0);  // hole
    EXPECT_EQ(Alpha(ring, 16, 1), 255); // band
    EXPECT_EQ(Alpha(ring, 0, 0), 0);    // outside
}

TEST(ProceduralSpriteTest, DegenerateSizesGiveEmptyImages)
{
    EXPECT_TRUE(ProceduralSprite::RoundedRect(0, 10, 2.0f).empty());
    EXPECT_TRUE(ProceduralSprite::Circle(-3).empty());
}
