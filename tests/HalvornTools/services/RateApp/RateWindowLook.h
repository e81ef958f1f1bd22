#pragma once

#include "platform/engine/sdl/Image.h"
#include "platform/engine/sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Tests {

// Checks of the rate windows' shared art in a 1280 x 720 frame (y from the bottom).
struct RateWindowLook {
    static std::array<int, 4> Pixel(const Engine::Image& image, int x, int yFromBottom)
    {
        const auto* p = image.At(x, image.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }

    // Star i sits at (400 + 120 i, 400): the first `lit` gold, the others grey.
    static void ExpectStars(const Engine::Image& frame, int lit)
    {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const auto p = Pixel(frame, 400 + 120 * i, 400);
            if (i < lit) {
                EXPECT_GT(p[0], 220);
                EXPECT_GT(p[1], 150);
                EXPECT_LT(p[2], 90);
            } else {
                EXPECT_NEAR(p[0], 204, 12);
                EXPECT_NEAR(p[2], 219, 12);
            }
        }
    }

    // The card is light, the screen around it dimmed, the main button blue.
    static void ExpectCard(const Engine::Image& frame)
    {
        EXPECT_GT(Pixel(frame, 640, 560)[0], 230);
        EXPECT_LT(Pixel(frame, 100, 100)[1], 90);
        const auto button = Pixel(frame, 640, 145 + 35);
        EXPECT_GT(button[2], 200);
        EXPECT_LT(button[0], 120);
    }

    // Dark text pixels in the rect of that centre and size.
    static int Ink(const Engine::Image& frame, int centreX, int centreY, int width, int height)
    {
        int ink = 0;
        for (int y = centreY - height / 2; y < centreY + height / 2; ++y)
            for (int x = centreX - width / 2; x < centreX + width / 2; ++x) {
                const auto p = Pixel(frame, x, y);
                ink += p[0] < 90 && p[1] < 90 && p[2] < 90;
            }
        return ink;
    }

    // Writes the picture into folder, and a copy into $ROADIX_KEEP_PICTURES when set.
    static void Keep(const Engine::Image& frame, const std::filesystem::path& folder, const std::string& name)
    {
        const auto path = folder / name;
        ASSERT_TRUE(Engine::PngWriter::Write(frame, path.string()));
        if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

} // namespace Tests
