/*
 * Pins the 64-bit hash values of numbers, texts and collections against fixed constants and
 * hand-built chains. A number hash starts from a salt and mixes in one value per step through
 * Detail::HashStep. A text first becomes a 32-bit code over its UTF-16 units, and a collection
 * folds the hashes its caller's function gives for the items. The exact constants matter, because
 * a change to the salt, the multiplier or the order of steps shifts each result.
 */
#include "HalvornTools/Utils/UtilsHash.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace HalvornTools;

namespace {

TEST(UtilsHash, StableValuesOfNumbers)
{
    // For 0 the step is (925549877 + 0) * 2049 = 1896451697973, and XOR with that product shifted
    // right by 7, 14816028890, gives 1902642120175.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 1902642120175},
        {1, 1902642126300},
        {-1, 1902642122238},
    };
    for (auto [value, hash] : cases) EXPECT_EQ(Utils::ToHash(value), hash) << value;
    EXPECT_EQ(Utils::ToHash(int64_t{1}, int64_t{2}), 3872609604712005);
    EXPECT_EQ(Utils::ToHash(1, 2), 3872609604712005);
}

TEST(UtilsHash, IntAndBoolHashLikeTheLong)
{
    EXPECT_EQ(Utils::ToHash(true), Utils::ToHash(1));
    EXPECT_EQ(Utils::ToHash(1), Utils::ToHash(int64_t{1}));
    EXPECT_EQ(Utils::ToHash(false), Utils::ToHash(int64_t{0}));
    EXPECT_EQ(Utils::ToHash(-1), Utils::ToHash(int64_t{-1})); // sign-extended
}

TEST(UtilsHash, FurtherValuesContinueTheChain)
{
    int64_t two = Utils::ToHash(5, 6);
    int64_t manual = Detail::HashStep(two, 7);
    EXPECT_EQ(Utils::ToHash(5, 6, 7), manual);
    // An array in third place is folded item by item, so it must give the same chain as listing 7
    // and 8 as separate arguments.
    const int64_t more[] = {7, 8};
    EXPECT_EQ(Utils::ToHash(5, 6, more), Detail::HashStep(manual, 8));
    EXPECT_EQ(Utils::ToHash(5, 6, 7, 8), Utils::ToHash(5, 6, more));
    EXPECT_NE(Utils::ToHash(6, 5), two);
}

TEST(UtilsHash, WrapsAroundIn64Bits)
{
    int64_t big = INT64_MAX;
    // The sum is made in uint64_t because signed overflow is undefined. The wrapped product has
    // its top bit set, so the signed shift in the next check brings in ones, not zeros.
    int64_t wrapped = static_cast<int64_t>((static_cast<uint64_t>(Utils::startHashSalt) + uint64_t(big)) * 2049u);
    EXPECT_EQ(Utils::ToHash(big), wrapped ^ (wrapped >> 7));
    EXPECT_EQ(Utils::ToHash(INT64_MIN, INT64_MAX), Detail::HashStep(Detail::HashStep(Utils::startHashSalt, INT64_MIN), INT64_MAX));
}

TEST(UtilsHash, TextHashIsTheStringHashOfItsUtf16Units)
{
    EXPECT_EQ(Utils::ToHash(std::string("")), 371857150);
    EXPECT_EQ(Utils::ToHash("abc"), 1099313834);
    EXPECT_EQ(Utils::ToHash(std::string_view("abc")), 1099313834);
    // An embedded NUL ends the walk.
    EXPECT_EQ(Utils::ToHash(std::string("abc\0def", 7)), 1099313834);
    // The explicit length keeps the NUL inside the string. Here it sits at an even index, in the
    // case above at an odd one, so both halves of the pairwise walk meet it.
    EXPECT_EQ(Utils::ToHash(std::string("ab\0", 3)), Utils::ToHash("ab"));
    // Negative 32-bit hash codes are sign-extended.
    bool sawNegative = false;
    for (std::string s : {"a", "b", "hello", "Roadix", "HalvornTools.Utils", "x1", "x2", "x3"}) {
        int64_t h = Utils::ToHash(s);
        EXPECT_EQ(h, static_cast<int64_t>(Utils::TextHashCode(s)));
        sawNegative |= h < 0;
    }
    // Guards the samples themselves: without a negative code among them, the sign extension would
    // go untested.
    EXPECT_TRUE(sawNegative);
}

TEST(UtilsHash, NonAsciiTextsHashTheirUtf16Units)
{
    // "é" is one UTF-16 unit (0xE9), the emoji a surrogate pair.
    uint32_t h1 = 5381, h2 = 5381;
    // Units at even positions go into h1 and those at odd positions into h2. Here 5381 * 33 =
    // 177573, and XOR with 0xE9 gives 177484, while h2 keeps its start value.
    h1 = h1 * 33u ^ 0xE9u;
    EXPECT_EQ(Utils::TextHashCode("\xC3\xA9"), static_cast<int32_t>(h1 + h2 * 1566083941u));
    h1 = 5381;
    h1 = h1 * 33u ^ 0xD83Du;
    h2 = h2 * 33u ^ 0xDE00u;
    EXPECT_EQ(Utils::TextHashCode("\xF0\x9F\x98\x80"), static_cast<int32_t>(h1 + h2 * 1566083941u));
}

TEST(UtilsHash, CollectionHashDependsOnItemHashesAndOrder)
{
    auto identity = [](int64_t v) { return v; };
    EXPECT_EQ(Utils::ToHash(std::vector<int64_t>{}, identity), 925549877);
    std::vector<int64_t> oneTwo{1, 2}, twoOne{2, 1};
    // Each fold is a two-argument ToHash, which starts from the salt again, so a collection of 1
    // and 2 takes more steps than ToHash(1, 2). With no items the salt itself comes back.
    int64_t expected = Utils::ToHash(Utils::ToHash(Utils::startHashSalt, 1), 2);
    EXPECT_EQ(Utils::ToHash(oneTwo, identity), expected);
    EXPECT_NE(Utils::ToHash(oneTwo, identity), Utils::ToHash(twoOne, identity));

    std::vector<std::string> names{"Position", "Speed"};
    auto byText = [](const std::string& s) { return Utils::ToHash(s); };
    EXPECT_EQ(Utils::ToHash(names, byText),
              Utils::ToHash(Utils::ToHash(Utils::startHashSalt, Utils::ToHash("Position")), Utils::ToHash("Speed")));

    // Null items are hashed by the caller's function.
    std::vector<const char*> withNull{"a", nullptr};
    // A null that maps to 0 still takes its own step in the chain, so it is not the same as
    // leaving the item out.
    auto nullable = [](const char* s) { return s ? Utils::ToHash(s) : int64_t{0}; };
    EXPECT_EQ(Utils::ToHash(withNull, nullable),
              Utils::ToHash(Utils::ToHash(Utils::startHashSalt, Utils::ToHash("a")), 0));
}

} // namespace
