/*
 * Checks the binary writer and reader against each other and against literal byte sequences, so
 * that two mistakes which cancel out in a round trip still show. A typical test fills a writer,
 * compares its bytes, then reads them back in the same order, because the stream carries no type
 * marks. Malformed input is built by hand and has to raise a specific error.
 */
#include "platform/reflect/Binary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Reflect::BinaryReader;
using Reflect::BinaryWriter;
using Bytes = std::vector<std::uint8_t>;

namespace {

TEST(Binary, LittleEndianNumbers)
{
    BinaryWriter w;
    w.WriteInt32(1);
    w.WriteInt32(-1);
    w.WriteInt64(5);
    // 1.0f has the bit pattern 0x3F800000, so low byte first it becomes 00 00 80 3F.
    w.WriteSingle(1.0f);
    EXPECT_EQ(w.Bytes(), (Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F}));
    BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadInt32(), 1);
    EXPECT_EQ(r.ReadInt32(), -1);
    EXPECT_EQ(r.ReadInt64(), 5);
    EXPECT_EQ(r.ReadSingle(), 1.0f);
    // The reads above used all 4 + 4 + 8 + 4 = 20 bytes, so one more byte is past the end.
    EXPECT_THROW(r.ReadByte(), Reflect::EndOfStreamError);
}

TEST(Binary, TextsCarryASevenBitLength)
{
    BinaryWriter w;
    std::string long200(200, 'a');
    w.WriteString(long200);
    // 200 is 1 * 128 + 72: the low seven bits, 0x48, get the continuation bit and become 0xC8,
    // then 1 follows.
    EXPECT_EQ(w.Bytes()[0], 0xC8);
    EXPECT_EQ(w.Bytes()[1], 0x01);
    EXPECT_EQ(w.Bytes().size(), 202u);
    BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadString(), long200);

    // A length that claims more than there is, and one that never ends.
    Bytes claims{0x05, 'a', 'b'};
    BinaryReader shortText(claims);
    EXPECT_THROW(shortText.ReadString(), Reflect::EndOfStreamError);
    Bytes endless{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    BinaryReader badLength(endless);
    EXPECT_THROW(badLength.Read7BitEncodedInt(), Reflect::FormatError);
}

TEST(Binary, CharsAreUtf8)
{
    BinaryWriter w;
    w.WriteChar(u'A');
    w.WriteChar(u'\u00E9');
    w.WriteChar(u'\u20AC');
    EXPECT_EQ(w.Bytes(), (Bytes{0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}));
    BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadChar(), u'A');
    EXPECT_EQ(r.ReadChar(), u'\u00E9');
    EXPECT_EQ(r.ReadChar(), u'\u20AC');
    // 0xD800 is half of a surrogate pair and has no UTF-8 form of its own.
    EXPECT_THROW(w.WriteChar(static_cast<char16_t>(0xD800)), Reflect::FormatError);
    // These two bytes would spell U+0000, which must take the one-byte form.
    Bytes overlong{0xC0, 0x80};
    BinaryReader bad(overlong);
    EXPECT_THROW(bad.ReadChar(), Reflect::FormatError);
}

TEST(Binary, DecimalIsFourWords)
{
    BinaryWriter w;
    w.WriteDecimal(*Reflect::Decimal::Parse("-1.5"));
    // -1.5 is the integer 15 with scale 1: three words of magnitude, then flags 0x80010000 holding
    // sign and scale.
    EXPECT_EQ(w.Bytes(), (Bytes{15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x80}));
    BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadDecimal().ToString(), "-1.5");
    Bytes badFlags(16, 0);
    badFlags[12] = 1;
    BinaryReader bad(badFlags);
    EXPECT_THROW(bad.ReadDecimal(), Reflect::FormatError);
}

TEST(Binary, WriterHoldsExactlyWhatWasWrittenAcrossGrowth)
{
    // The writer keeps room ahead of what it wrote; no view of its bytes may show that room.
    BinaryWriter w;
    w.WriteInt32(7);
    EXPECT_EQ(w.Bytes(), (Bytes{7, 0, 0, 0}));
    Bytes expected{7, 0, 0, 0};
    for (int i = 0; i < 1000; ++i) {
        w.WriteByte(static_cast<std::uint8_t>(i));
        w.WriteString(std::string(static_cast<std::size_t>(i % 3), 'x'));
        expected.push_back(static_cast<std::uint8_t>(i));
        expected.push_back(static_cast<std::uint8_t>(i % 3));
        expected.insert(expected.end(), static_cast<std::size_t>(i % 3), 'x');
        if (i == 500) {
            EXPECT_EQ(w.Bytes(), expected);
        }
    }
    w.Reserve(1 << 20);
    w.WriteString(std::string(300, 'y'));
    // 300 is 2 * 128 + 44, so the length is 44 | 0x80 = 0xAC, then 2.
    expected.push_back(0xAC);
    expected.push_back(0x02);
    expected.insert(expected.end(), 300, 'y');
    EXPECT_EQ(w.Size(), expected.size());
    EXPECT_EQ(w.TakeBytes(), expected);
    EXPECT_EQ(w.Size(), 0u);
}

} // namespace
