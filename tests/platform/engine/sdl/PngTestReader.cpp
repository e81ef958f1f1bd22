/*
 * Decodes a PNG strictly, so that a mistake in the written file shows up as a named error instead
 * of a wrong picture. The chunks are walked first, collecting the size and the IDAT bytes; then
 * the stored deflate blocks are unpacked and the row filters undone. Each stage checks its input
 * before the next relies on it, and the first failure ends the read with no image.
 */
#include "PngTestReader.h"

#include "platform/engine/sdl/PngWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// PNG numbers are big-endian. The casts come before the shifts because a byte would otherwise be
// promoted to int, where a high bit shifted by 24 lands in the sign.
std::uint32_t U32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Picks whichever of left, up and up-left is closest to a + b - c. For 10, 20 and 15 the estimate
// is 15, so c wins with distance 0. Ties go to a, then b; another order would decode some rows
// wrongly.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

std::optional<Engine::Image> Fail(std::string* error, const std::string& why)
{
    if (error) *error = why;
    return std::nullopt;
}

} // namespace

std::optional<Engine::Image> ReadStoredPng(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "cannot open " + path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return Fail(error, "no signature");

    int width = 0, height = 0;
    std::vector<std::uint8_t> z;
    bool ended = false;
    std::size_t pos = 8;
    // Twelve bytes is the least a chunk takes: 4 for length, 4 for type and 4 for CRC.
    while (pos + 12 <= bytes.size() && !ended) {
        const std::uint32_t length = U32(&bytes[pos]);
        if (pos + 12 + length > bytes.size()) return Fail(error, "chunk past the end");
        const std::string type(bytes.begin() + pos + 4, bytes.begin() + pos + 8);
        const std::uint8_t* data = &bytes[pos + 8];
        const std::uint32_t crc = U32(&bytes[pos + 8 + length]);
        // The CRC covers the type and the data but not the length field, hence the start at pos +
        // 4 and the length + 4.
        if (Engine::PngWriter::Crc32(&bytes[pos + 4], length + 4) != crc) return Fail(error, "bad CRC in " + type);
        if (type == "IHDR") {
            width = static_cast<int>(U32(data));
            height = static_cast<int>(U32(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return Fail(error, "not 8-bit RGBA");
        } else if (type == "IDAT") {
            // The IDAT chunks form one zlib stream and may be split anywhere, so they are joined
            // before decoding.
            z.insert(z.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + length;
    }
    if (!ended) return Fail(error, "no IEND");
    // Six bytes are the 2-byte header plus the 4-byte Adler-32. The low four bits must name
    // deflate, and the two bytes read as one number must divide by 31: 0x7801 is 30721, or 31 *
    // 991.
    if (z.size() < 6 || (z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0) return Fail(error, "bad zlib header");

    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    bool last = false;
    while (!last) {
        if (p + 5 > z.size()) return Fail(error, "truncated deflate");
        last = (z[p] & 1) != 0;
        if ((z[p] >> 1) != 0) return Fail(error, "compressed block (only stored blocks are read)");
        // Deflate lengths are little-endian, unlike PNG's own numbers. The second is the first
        // with its bits inverted: 5 goes with 0xFFFA.
        const unsigned len = z[p + 1] | (z[p + 2] << 8);
        const unsigned nlen = z[p + 3] | (z[p + 4] << 8);
        if ((len ^ 0xFFFFu) != nlen) return Fail(error, "bad stored length");
        p += 5;
        if (p + len > z.size()) return Fail(error, "stored block past the end");
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p), z.begin() + static_cast<std::ptrdiff_t>(p + len));
        p += len;
    }
    // The checksum is big-endian again and is taken over the unpacked bytes, filter bytes
    // included.
    if (p + 4 > z.size() || U32(&z[p]) != Engine::PngWriter::Adler32(raw.data(), raw.size()))
        return Fail(error, "bad Adler-32");

    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // A row is one filter byte followed by four bytes a pixel, so a 5x3 image must unpack to 21 *
    // 3 = 63 bytes.
    if (raw.size() != (stride + 1) * static_cast<std::size_t>(height)) return Fail(error, "wrong data size");
    Engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[(stride + 1) * y];
        const std::uint8_t* in = &raw[(stride + 1) * y + 1];
        std::uint8_t* out = &image.rgba[stride * y];
        const std::uint8_t* up = y > 0 ? &image.rgba[stride * (y - 1)] : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours are read from the decoded output, not from the filtered input, and four
            // bytes back is the same channel of the pixel to the left. Those outside the image
            // count as 0.
            const int a = i >= 4 ? out[i - 4] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= 4) ? up[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
            case 0: predicted = 0; break;
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = Paeth(a, b, c); break;
            default: return Fail(error, "bad filter");
            }
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            out[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return image;
}
