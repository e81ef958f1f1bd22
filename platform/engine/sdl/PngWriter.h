#pragma once

#include "platform/engine/sdl/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Writes RGBA images as PNG files without a compression library: the pixel data goes into
// uncompressed ("stored") deflate blocks, which every PNG reader accepts.
class PngWriter {
public:
    static std::vector<std::uint8_t> Encode(const Image& image);
    // Written atomically (temporary file, synced, renamed over path), so a failed write never
    // leaves a half picture behind. False when the image is empty, and with an error in the
    // log when the file cannot be written.
    static bool Write(const Image& image, const std::string& path);

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);
};

} // namespace Engine
