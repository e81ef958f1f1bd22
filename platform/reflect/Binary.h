#pragma once

#include "platform/reflect/Decimal.h"
#include "platform/reflect/Errors.h"

#include <cstddef>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Reflect {

// A copy of count bytes between buffers that do not overlap. The binary codecs copy runs of a
// few to a few dozen bytes, where a call to memcpy costs more than the copy: up to 32 bytes
// take two fixed-size moves each way, their ends overlapping.
inline void CopyBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t count)
{
    auto two = [&](auto word) {
        constexpr std::size_t n = sizeof word;
        std::memcpy(&word, from, n);
        decltype(word) last;
        std::memcpy(&last, from + count - n, n);
        std::memcpy(to, &word, n);
        std::memcpy(to + count - n, &last, n);
    };
    struct Block {
        std::uint64_t a, b;
    };
    if (count > 32) std::memcpy(to, from, count);
    else if (count >= 16) two(Block{});
    else if (count >= 8) two(std::uint64_t{});
    else if (count >= 4) two(std::uint32_t{});
    else if (count >= 2) two(std::uint16_t{});
    else if (count == 1) *to = *from;
}

// The class library's little-endian binary writer over memory. Texts are UTF-8 with a
// 7-bit-encoded length prefix; a char is written as its UTF-8 bytes (1 to 3).
class BinaryWriter {
public:
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(std::uint8_t value) { *Room(1) = value; }
    void WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    // Fails with FormatError for a lone surrogate, which UTF-8 cannot encode.
    void WriteChar(char16_t value);
    void WriteInt16(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value), 2); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
    void WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteSingle(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteUInt64(std::bit_cast<std::uint64_t>(value)); }
    // Four int32 words: low, middle, high, flags.
    void WriteDecimal(const Decimal& value);
    void WriteString(std::string_view utf8);
    void Write7BitEncodedInt(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes)
    {
        if (!bytes.empty()) CopyBytes(Room(bytes.size()), bytes.data(), bytes.size());
    }
    // Room for at least count more bytes, so that a large write grows the buffer once.
    void Reserve(std::size_t count)
    {
        if (count > bytes_.size() - size_) Grow(count);
    }
    // Bytes written so far.
    std::size_t Size() const { return size_; }

    // Cuts the room off, so the view holds exactly what was written.
    const std::vector<std::uint8_t>& Bytes()
    {
        bytes_.resize(size_);
        return bytes_;
    }
    std::vector<std::uint8_t> TakeBytes()
    {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

private:
    // Where the next count bytes go. The buffer is kept longer than what was written, so a
    // write is a bounds test and a copy; Bytes and TakeBytes cut it to the written length.
    std::uint8_t* Room(std::size_t count)
    {
        if (count > bytes_.size() - size_) [[unlikely]]
            Grow(count);
        std::uint8_t* at = bytes_.data() + size_;
        size_ += count;
        return at;
    }
    void Grow(std::size_t count);
    // Inline: the save codec writes every number through here.
    void WriteLittleEndian(std::uint64_t value, int count)
    {
        std::uint8_t* at = Room(static_cast<std::size_t>(count));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, static_cast<std::size_t>(count));
        } else {
            for (int i = 0; i < count; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    // Written bytes, then zeroed room for the next ones.
    std::vector<std::uint8_t> bytes_;
    std::size_t size_ = 0;
};

// Reads what BinaryWriter writes from a byte span that must outlive the reader. Reading past
// the end fails with EndOfStreamError; malformed lengths, chars or decimals with FormatError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte()
    {
        Need(1);
        return bytes_[position_++];
    }
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    char16_t ReadChar();
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    float ReadSingle() { return std::bit_cast<float>(ReadUInt32()); }
    double ReadDouble() { return std::bit_cast<double>(ReadUInt64()); }
    Decimal ReadDecimal();
    std::string ReadString();
    // The same text as a view into the reader's bytes, copied nowhere.
    std::string_view ReadStringView();
    std::int32_t Read7BitEncodedInt();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    // The next count bytes copied to `to`, which has room for them.
    void ReadBytes(void* to, std::size_t count)
    {
        Need(count);
        CopyBytes(static_cast<std::uint8_t*>(to), bytes_.data() + position_, count);
        position_ += count;
    }

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    // Inline: the save codec reads every number through here.
    std::uint64_t ReadLittleEndian(int count)
    {
        Need(static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, bytes_.data() + position_, static_cast<std::size_t>(count));
        } else {
            for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes_[position_ + static_cast<std::size_t>(i)]) << (8 * i);
        }
        position_ += static_cast<std::size_t>(count);
        return value;
    }
    void Need(std::size_t count) const
    {
        if (count > Remaining()) [[unlikely]]
            ThrowEndOfStream();
    }
    [[noreturn]] static void ThrowEndOfStream();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace Reflect
