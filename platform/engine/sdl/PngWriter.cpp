/*
 * Encodes an RGBA image as PNG bytes in memory and writes them to disk in one atomic step. Encode
 * emits the signature and then the IHDR, IDAT and IEND chunks, each framed by PutChunk with its
 * length and CRC. The pixels travel inside a zlib stream of stored blocks that carries its own
 * Adler-32. Write treats an empty result from Encode as failure.
 */
#include "platform/engine/sdl/PngWriter.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace Engine {

namespace {

const std::array<std::uint32_t, 256>& CrcTable()
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // One step per bit of the reflected CRC-32 polynomial, low bit first, which is why the
            // table is indexed by the low byte.
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// PNG and zlib checksums are big-endian: 258 becomes 00 00 01 02.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data)
{
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length.
    std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngWriter::Crc32(out.data() + typeStart, out.size() - typeStart));
}

} // namespace

// The inversion on entry undoes the one on exit, so passing an earlier result as crc continues
// that checksum over further data.
std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc)
{
    const auto& table = CrcTable();
    crc ^= 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t PngWriter::Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler)
{
    constexpr std::uint32_t mod = 65521;
    std::uint32_t a = adler & 0xFFFFu;
    std::uint32_t b = adler >> 16;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at each byte keeps both sums below 65521, so they cannot overflow and each fits
        // its 16-bit half. The single byte 97 from the default start gives a = 98 and b = 98.
        a = (a + data[i]) % mod;
        b = (b + a) % mod;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngWriter::Encode(const Image& image)
{
    std::vector<std::uint8_t> out;
    // Too few bytes for the stated size would make the row copies read past the buffer; surplus
    // bytes are ignored.
    if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4u) return out;

    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), signature, signature + 8);

    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.push_back(8); // bits per channel
    header.push_back(6); // colour type: RGBA
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering
    header.push_back(0); // no interlace
    PutChunk(out, "IHDR", header);

    // Raw scanlines, each led by filter type 0 (none).
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4u;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = image.rgba.data() + rowBytes * y;
        raw.insert(raw.end(), row, row + rowBytes);
    }

    // zlib stream: header, stored blocks of at most 65535 bytes, Adler-32 of the raw data.
    std::vector<std::uint8_t> z;
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    z.push_back(0x78);
    // The two zlib header bytes must form a multiple of 31 when read as a big-endian number:
    // 0x7801 is 31 * 991.
    z.push_back(0x01);
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        // Bit 0 marks the final block and the zero bits above it mean "stored". The length follows
        // low byte first, then its complement. A 128x128 image has 128 * 513 = 65664 raw bytes: a
        // block of 65535, then a final one of 129 with length bytes 81 00 and complement 7E FF.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len & 0xFF));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    PutU32(z, Adler32(raw.data(), raw.size()));
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const Image& image, const std::string& path)
{
    const std::vector<std::uint8_t> bytes = Encode(image);
    // An unusable image or an empty path fails without a log entry; only exceptions from the file
    // write are logged.
    if (bytes.empty() || path.empty()) return false;
    try {
        WriteFileAtomically(path, bytes.data(), bytes.size());
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Could not write picture ") + path + ": " + e.what());
        return false;
    }
}

} // namespace Engine
