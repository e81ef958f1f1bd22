/*
 * Encodes and decodes the variable-length and checked parts of the binary format: chars, decimals,
 * length-prefixed texts and 7-bit integers. The writer appends through Room, which calls Grow when
 * the buffer is short; the reader moves one position forward through a fixed span, testing the
 * remaining length before it takes bytes. Each write method must keep the byte order its read
 * counterpart expects.
 */
#include "platform/reflect/Binary.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Reflect {

void BinaryWriter::WriteChar(char16_t value)
{
    if (value >= 0xD800 && value <= 0xDFFF) throw FormatError("a lone surrogate char cannot be written as UTF-8");
    if (value < 0x80) {
        WriteByte(static_cast<std::uint8_t>(value));
    } else if (value < 0x800) {
        WriteByte(static_cast<std::uint8_t>(0xC0 | (value >> 6)));
        WriteByte(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    } else {
        // Three bytes cover the rest: 0x20AC becomes E2 82 AC.
        WriteByte(static_cast<std::uint8_t>(0xE0 | (value >> 12)));
        WriteByte(static_cast<std::uint8_t>(0x80 | ((value >> 6) & 0x3F)));
        WriteByte(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    }
}


void BinaryWriter::WriteDecimal(const Decimal& value)
{
    WriteUInt32(value.lo);
    WriteUInt32(value.mid);
    WriteUInt32(value.hi);
    WriteUInt32(value.flags);
}

// Low seven bits first, with the top bit set while more follow: 300 becomes AC 02. A negative
// value is taken as unsigned and fills five bytes.
void BinaryWriter::Write7BitEncodedInt(std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    while (v >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(v));
}

void BinaryWriter::WriteString(std::string_view utf8)
{
    // Keeps the length within int32, since the reader refuses a negative one.
    if (utf8.size() > 0x7FFFFFFF) throw FormatError("text too long to write");
    if (utf8.size() < 0x80) {
        // One length byte and the text in one go: names and enum values are short.
        std::uint8_t* at = Room(1 + utf8.size());
        *at = static_cast<std::uint8_t>(utf8.size());
        if (!utf8.empty()) std::memcpy(at + 1, utf8.data(), utf8.size());
        return;
    }
    Write7BitEncodedInt(static_cast<std::int32_t>(utf8.size()));
    std::memcpy(Room(utf8.size()), utf8.data(), utf8.size());
}

void BinaryWriter::Grow(std::size_t count)
{
    // Doubling keeps a long run of small writes linear; resize zeroes only the new room.
    const std::size_t wanted = std::max({size_ + count, 2 * bytes_.size(), std::size_t{256}});
    // Bytes cuts the size but not the capacity, so memory already held is taken up again. With 250
    // of 256 bytes used, 100 more ask for max(350, 512, 256) = 512. Growing may move the buffer,
    // which ends pointers from earlier Room calls.
    bytes_.resize(std::max(wanted, bytes_.capacity()));
}

void BinaryReader::ThrowEndOfStream() { throw EndOfStreamError("Unable to read beyond the end of the stream."); }

char16_t BinaryReader::ReadChar()
{
    std::uint8_t first = ReadByte();
    if (first < 0x80) return first;
    // Leads of four-byte sequences are refused, since their code points do not fit one char16_t.
    int extra = (first & 0xE0) == 0xC0 ? 1 : (first & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0) throw FormatError("invalid UTF-8 lead byte for a char");
    std::uint32_t c = first & (extra == 1 ? 0x1F : 0x0F);
    for (int i = 0; i < extra; ++i) {
        std::uint8_t next = ReadByte();
        if ((next & 0xC0) != 0x80) throw FormatError("invalid UTF-8 continuation byte for a char");
        c = (c << 6) | (next & 0x3F);
    }
    // Refuses overlong forms and surrogates, so each char has one accepted encoding: C1 81 would
    // give 0x41, which belongs in one byte.
    if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (c >= 0xD800 && c <= 0xDFFF))
        throw FormatError("invalid UTF-8 sequence for a char");
    return static_cast<char16_t>(c);
}


Decimal BinaryReader::ReadDecimal()
{
    std::uint32_t lo = ReadUInt32();
    std::uint32_t mid = ReadUInt32();
    std::uint32_t hi = ReadUInt32();
    std::uint32_t flags = ReadUInt32();
    auto d = Decimal::FromBits(lo, mid, hi, flags);
    if (!d) throw FormatError("invalid decimal flags");
    return *d;
}

std::int32_t BinaryReader::Read7BitEncodedInt()
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        std::uint8_t b = ReadByte();
        // The fifth byte has room for four bits only (28 + 4 = 32); a larger one would overflow or
        // continue, so an accepted fifth byte ends the number.
        if (shift == 28 && b > 0x0F) throw FormatError("Too many bytes in what should have been a 7-bit encoded integer.");
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    throw FormatError("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() { return std::string(ReadStringView()); }

std::string_view BinaryReader::ReadStringView()
{
    // One length byte for every short text.
    std::int32_t length = 0;
    // At the end of the data the slow path runs and throws.
    if (position_ < bytes_.size() && bytes_[position_] < 0x80) length = bytes_[position_++];
    else length = Read7BitEncodedInt();
    if (length < 0) throw FormatError("negative text length");
    Need(static_cast<std::size_t>(length));
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<std::size_t>(length));
    position_ += static_cast<std::size_t>(length);
    return text;
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count)
{
    Need(count);
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
    position_ += count;
    return out;
}

} // namespace Reflect
