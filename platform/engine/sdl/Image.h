#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Plain 8-bit RGBA pixels, rows top to bottom: the common currency of screenshots,
// procedural sprites and the picture writer.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
        rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0) {}

    bool empty() const { return width == 0 || height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Pixel address for (x, y) with y counted from the top row; nullptr outside the image.
    std::uint8_t* At(int x, int y)
    {
        return Contains(x, y) ? rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4u : nullptr;
    }
    const std::uint8_t* At(int x, int y) const { return const_cast<Image*>(this)->At(x, y); }
};

} // namespace Engine
