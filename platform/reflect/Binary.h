#pragma once

#include "platform/reflect/Decimal.h"
#include "platform/reflect/Errors.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Reflect {

// The class library's little-endian binary writer over memory. Texts are UTF-8 with a
// 7-bit-encoded length prefix; a char is written as its UTF-8 bytes (1 to 3).
class BinaryWriter {
public:
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    // Fails with FormatError for a lone surrogate, which UTF-8 cannot encode.
    void WriteChar(char16_t value);
    void WriteInt16(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value), 2); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
    void WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteSingle(float value);
    void WriteDouble(double value);
    // Four int32 words: low, middle, high, flags.
    void WriteDecimal(const Decimal& value);
    void WriteString(std::string_view utf8);
    void Write7BitEncodedInt(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    void WriteLittleEndian(std::uint64_t value, int count);
    std::vector<std::uint8_t> bytes_;
};

// Reads what BinaryWriter writes from a byte span that must outlive the reader. Reading past
// the end fails with EndOfStreamError; malformed lengths, chars or decimals with FormatError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte();
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    char16_t ReadChar();
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    float ReadSingle();
    double ReadDouble();
    Decimal ReadDecimal();
    std::string ReadString();
    std::int32_t Read7BitEncodedInt();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    std::uint64_t ReadLittleEndian(int count);
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace Reflect
