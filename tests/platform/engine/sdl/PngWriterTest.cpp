/*
 * Checks the PNG writer against known checksums and by a round trip: generated pictures are
 * written to temporary files and decoded again with the strict reader. The remaining tests cover
 * refusals, where a failed write must report false and leave what is on disk as it was.
 */
#include "PngTestReader.h"

#include "platform/engine/sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

using Engine::Image;
using Engine::PngWriter;

namespace {

// The process id keeps test runs going on at the same time from writing to each other's files.
std::string TempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("roadix_png_" + std::to_string(::getpid()) + "_" + name)).string();
}

// The four channels follow different formulas, so swapped channels, mixed-up rows or a dropped
// alpha would break the comparison. The products wrap at 256: x 37 gives 259, stored as 3.
Image Gradient(int w, int h)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return image;
}

} // namespace

TEST(PngWriterTest, ChecksumsMatchTheirPublishedCheckValues)
{
    const char* text = "123456789";
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text)), 0xCBF43926u);
    const char* wiki = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const std::uint8_t*>(wiki), std::strlen(wiki)), 0x11E60398u);
}

TEST(PngWriterTest, PicturesReadBackPixelForPixel)
{
    // 1x1, a small odd size, and one whose data needs several stored blocks (> 65535 bytes).
    for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{200, 90}}) {
        // The largest case unpacks to (200 * 4 + 1) * 90 = 72090 bytes, more than the 65535 one
        // stored block can hold.
        const Image image = Gradient(w, h);
        const std::string path = TempPath(std::to_string(w) + "x" + std::to_string(h) + ".png");
        ASSERT_TRUE(PngWriter::Write(image, path));
        std::string error;
        const auto back = ReadStoredPng(path, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->rgba, image.rgba);
        std::filesystem::remove(path);
    }
}

TEST(PngWriterTest, EmptyImageOrUnwritablePlaceWritesNothing)
{
    EXPECT_TRUE(PngWriter::Encode(Image()).empty());
    EXPECT_FALSE(PngWriter::Write(Image(), TempPath("empty.png")));
    EXPECT_FALSE(std::filesystem::exists(TempPath("empty.png")));
    // The image is valid here, so the refusal comes from the missing folder alone.
    EXPECT_FALSE(PngWriter::Write(Gradient(2, 2), "/nonexistent-folder/x.png"));
}

TEST(PngWriterTest, AFailedWriteKeepsTheOldPicture)
{
    const std::string path = TempPath("keep.png");
    ASSERT_TRUE(PngWriter::Write(Gradient(4, 4), path));
    // An image whose pixel buffer is shorter than its size claims is refused before writing.
    Image broken(4, 4);
    // A 4x4 image needs 64 bytes; with 3 left, encoding it would read past the buffer.
    broken.rgba.resize(3);
    EXPECT_FALSE(PngWriter::Write(broken, path));
    // The earlier picture must still decode in full, so the refused write neither emptied nor
    // replaced the file.
    const auto back = ReadStoredPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, Gradient(4, 4).rgba);
    std::filesystem::remove(path);
}
