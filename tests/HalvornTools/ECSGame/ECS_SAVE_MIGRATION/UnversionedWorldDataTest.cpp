/*
 * Pins the byte format of world saves: hand-built files are fed to the reader, and the writer's
 * output is compared with exact bytes or read back. A file holds the version twice, four metadata
 * lists, and then the entities, whose records refer to layouts by index. Because the records carry
 * no types of their own, the reader must settle the metadata first and refuse layouts it cannot
 * follow. The tests keep three outcomes apart: an empty result for a missing file or unequal
 * version words, an exception for damaged content, and a loaded world that can be written again.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveSamples.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include "platform/reflect/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace HalvornTools::ECSGame::DataMigration;
using namespace Tests::SaveSamples;

namespace {

// A file that cannot be opened reads as an empty vector, so a comparison with non-empty bytes also
// proves that the file exists. Binary mode keeps bytes such as 0x0D as they are.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the previous content, and the stream closes on return, so the next read sees all the
// bytes.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Append(std::vector<std::uint8_t>& to, std::initializer_list<int> values)
{
    for (int v : values) to.push_back(static_cast<std::uint8_t>(v));
}

// Writes a one-byte length, which is right only for texts shorter than 128 bytes. Longer ones need
// a length of several bytes, as the 200-byte name below shows.
void AppendText(std::vector<std::uint8_t>& to, const std::string& text)
{
    to.push_back(static_cast<std::uint8_t>(text.size()));
    to.insert(to.end(), text.begin(), text.end());
}

// Lowest byte first, so 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. The cast to unsigned
// makes the shifts plain bit moves for negative values too.
void AppendInt(std::vector<std::uint8_t>& to, std::int32_t v)
{
    for (int i = 0; i < 4; ++i) to.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// The file of a world with one component layout and the given bytes after the metadata.
std::vector<std::uint8_t> OneLayoutFile(const std::string& fieldType, const std::vector<std::uint8_t>& entities)
{
    std::vector<std::uint8_t> file;
    // The version is written twice, then comes the component count of 1. The reader rejects the
    // pair when the two words differ.
    AppendInt(file, 1);
    AppendInt(file, 1);
    AppendInt(file, 1);
    AppendText(file, "Ns.C");
    AppendInt(file, 1);
    AppendText(file, fieldType);
    AppendText(file, "f");
    // Three zero counts close the metadata: no nested structs, no buffers and no enums. The
    // caller's bytes must therefore begin with the entity count.
    AppendInt(file, 0);
    AppendInt(file, 0);
    AppendInt(file, 0);
    file.insert(file.end(), entities.begin(), entities.end());
    return file;
}

} // namespace

TEST(WorldSaveFormat, WorkedExampleIsExactly92Bytes)
{
    std::vector<std::uint8_t> expected = Bytes({0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    AppendText(expected, "HalvornTools.ECSGame.Id"); // 17, then 23 bytes
    Append(expected, {0x01, 0x00, 0x00, 0x00});
    AppendText(expected, "System.Int64"); // 0C, then 12 bytes
    Append(expected, {0x02, 0x69, 0x64});
    Append(expected, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // One entity, one component, and index 0 into the component list. The record names its layout
    // by this index and not by text.
    Append(expected, {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // The id takes eight bytes, and the last four are the buffer count of 0. Up to here the sizes
    // add up as 68 bytes of version and metadata, 12 for the counts and index, 8 for the value and
    // 4 for the buffers.
    Append(expected, {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(expected[12], 0x17);
    EXPECT_EQ(expected[40], 0x0C);
    EXPECT_EQ(expected[53], 0x02);
    ASSERT_EQ(expected.size(), 92u);

    Tests::TempDir dir;
    const auto path = dir / "SaveWorld.dat";
    ASSERT_TRUE(WorkedExample().SaveVersionIndependant(path.string()));
    EXPECT_EQ(ReadFile(path), expected);

    auto loaded = UnversionedWorldData::LoadVersionIndependant(path.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->meta.version, 1);
    EXPECT_EQ(loaded->meta, WorkedExample().meta);
    ASSERT_EQ(loaded->entities.size(), 1u);
    EXPECT_EQ(loaded->entities[0], WorkedExample().entities[0]);
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path.string()), 1);
}

TEST(WorldSaveFormat, EmptyWorldsAndEmptyEntities)
{
    UnversionedWorldData empty;
    empty.meta.version = 1;
    auto bytes = empty.ToBytes();
    // Seven words make 28 bytes: the version twice, four metadata counts and the entity count.
    EXPECT_EQ(bytes, Bytes({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->entities.empty());

    UnversionedWorldData holdsNothing = WorkedExample();
    holdsNothing.entities.assign(1, UnversionedEntity());
    bytes = holdsNothing.ToBytes();
    // The metadata of the worked example takes 68 bytes, the entity count 4, and the entity itself
    // 8 for its two zero counts.
    ASSERT_EQ(bytes.size(), 68u + 4 + 8);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 8, bytes.end()), Bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->entities.size(), 1u);
    EXPECT_TRUE(loaded->entities[0].components.empty());
    EXPECT_TRUE(loaded->entities[0].buffers.empty());
}

TEST(WorldSaveFormat, RichWorldRoundTripsAndRereadsByteIdentical)
{
    const UnversionedWorldData world = Rich();
    const auto bytes = world.ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->meta, world.meta);
    ASSERT_EQ(loaded->entities.size(), world.entities.size());
    for (std::size_t i = 0; i < world.entities.size(); ++i) {
        // Components come back in metadata order, which may differ from the order they were set.
        for (const auto& [name, map] : world.entities[i].components) {
            ASSERT_TRUE(loaded->entities[i].components.Find(name)) << name;
            EXPECT_EQ(*loaded->entities[i].components.Find(name), map) << name;
        }
        EXPECT_EQ(loaded->entities[i].components.size(), world.entities[i].components.size());
        // Buffers can be compared whole, order included, because the sample sets them in metadata
        // order. The components are not, so they are looked up by name above.
        EXPECT_EQ(loaded->entities[i].buffers, world.entities[i].buffers);
    }
    EXPECT_EQ(loaded->ToBytes(), bytes);
}

TEST(WorldSaveFormat, TextsAndPrimitivesUseTheExactEncodings)
{
    // A 200-byte name takes the two-byte length C8 01.
    UnversionedWorldData world;
    world.meta.enums.push_back({"E", {std::string(200, 'v')}});
    auto bytes = world.ToBytes();
    const std::size_t at = 8 + 12 + 4 + 2 + 4; // pair, three empty lists, enum count, "E", value count
    ASSERT_GT(bytes.size(), at + 2);
    // The length is stored in groups of seven bits, lowest first, with the high bit marking that
    // more follow. 200 is 72 + 128, so the first byte is 0x48 with the high bit set, C8, and the
    // second is 01.
    EXPECT_EQ(bytes[at], 0xC8);
    EXPECT_EQ(bytes[at + 1], 0x01);
    EXPECT_EQ(UnversionedWorldData::FromBytes(bytes)->meta.enums[0].values[0], std::string(200, 'v'));

    // U+00E9 as C3 A9.
    auto file = OneLayoutFile("System.Char", {});
    // One entity, one component, index 0, the two bytes of the character, and a buffer count of 0.
    // A character has no length prefix, so the reader must tell from the first byte how many
    // belong to it.
    Append(file, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xC3, 0xA9, 0, 0, 0, 0});
    auto loaded = UnversionedWorldData::FromBytes(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded->entities[0].components.Find("Ns.C")->Find("f"), UnversionedValue(char16_t{0x00E9}));
    EXPECT_EQ(loaded->ToBytes(), file);

    // Any non-zero byte is true.
    file = OneLayoutFile("System.Boolean", {});
    Append(file, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0});
    loaded = UnversionedWorldData::FromBytes(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded->entities[0].components.Find("Ns.C")->Find("f"), UnversionedValue(true));

    // A decimal is its four words.
    file = OneLayoutFile("System.Decimal", {});
    Append(file, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    // The first word is 0x04E2, which is 1250, and the next two are zero. The fourth, 0x80020000,
    // holds the sign bit and a scale of 2, which gives -12.50. The last four bytes are the buffer
    // count.
    Append(file, {0xE2, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x80, 0, 0, 0, 0});
    loaded = UnversionedWorldData::FromBytes(file);
    ASSERT_TRUE(loaded);
    const auto* coins = loaded->entities[0].components.Find("Ns.C")->Find("f")->GetIf<Reflect::Decimal>();
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->ToString(), "-12.50");
}

TEST(WorldSaveFormat, VersionPairAndMissingFiles)
{
    Tests::TempDir dir;
    const auto path = (dir / "SaveWorld.dat").string();
    EXPECT_FALSE(UnversionedWorldData::LoadVersionIndependant(path));
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path), -1);

    // Apart from the unequal words 3 and 4 this is a complete empty world of 28 bytes, so the pair
    // alone decides the result.
    WriteFile(path, Bytes({3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(UnversionedWorldData::LoadVersionIndependant(path));
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path), -1);

    // The file ends inside the second version word. Loading throws, while asking for the version
    // still answers -1, so a caller can probe a damaged file without a handler for that error.
    WriteFile(path, Bytes({1, 0, 0, 0, 1}));
    EXPECT_THROW(UnversionedWorldData::LoadVersionIndependant(path), Reflect::EndOfStreamError);
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path), -1);
}

TEST(WorldSaveFormat, MalformedFilesFailToLoad)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
    };
    // There are no entities here, so the error must come from the layout itself and not from
    // reading a value.
    auto unknownType = OneLayoutFile("System.String", Bytes({0, 0, 0, 0}));
    // The list holds one layout, so 0 is its only valid index and 1 is the first one past the end.
    auto indexAtLength = OneLayoutFile("System.Int32", Bytes({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
    auto negativeIndex = OneLayoutFile("System.Int32", Bytes({1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0, 0, 0, 0}));
    // Two records with index 0 and the values 5 and 6. An entity holds one value per component
    // name, so the second cannot be kept beside the first.
    auto twice = OneLayoutFile("System.Int32",
                               Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));
    auto bufferIndex = OneLayoutFile("System.Int32", Bytes({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const Case cases[] = {
        {"a field type that is no layout, enum or primitive", unknownType},
        {"a component index equal to the list length", indexAtLength},
        {"a negative component index", negativeIndex},
        {"the same component twice", twice},
        {"a buffer index without buffers", bufferIndex},
    };
    // The files are long enough for what they claim, so the error has to be a FormatError and not
    // the one for a stream that ends early.
    for (const auto& c : cases) EXPECT_THROW(UnversionedWorldData::FromBytes(c.file), Reflect::FormatError) << c.what;
}

TEST(WorldSaveFormat, NegativeCountsReadAsEmptyLists)
{
    auto file = Bytes({1, 0, 0, 0, 1, 0, 0, 0});
    // Five counts of -1: the four metadata lists and the entity list.
    for (int list = 0; list < 5; ++list) AppendInt(file, -1);
    auto loaded = UnversionedWorldData::FromBytes(file);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->meta.components.empty());
    EXPECT_TRUE(loaded->entities.empty());

    // One real entity whose component and buffer counts are both -1. It must still be loaded, as
    // an entity without records.
    file = OneLayoutFile("System.Int32", Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    loaded = UnversionedWorldData::FromBytes(file);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->entities.size(), 1u);
    EXPECT_TRUE(loaded->entities[0].components.empty());
}

TEST(WorldSaveFormat, HugeCountsFailWithoutHugeAllocations)
{
    // Entities, component entries and buffer items claiming 0x7FFFFFFF items in a tiny file.
    auto entities = OneLayoutFile("System.Int32", Bytes({0xFF, 0xFF, 0xFF, 0x7F}));
    // The file ends right after the count, so the reader must run out of bytes at the first item.
    // Reserving memory for the claimed count up front could fail with a different error.
    EXPECT_THROW(UnversionedWorldData::FromBytes(entities), Reflect::EndOfStreamError);
    auto components = OneLayoutFile("System.Int32", Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_THROW(UnversionedWorldData::FromBytes(components), Reflect::EndOfStreamError);
    auto metaList = Bytes({1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_THROW(UnversionedWorldData::FromBytes(metaList), Reflect::EndOfStreamError);

    // Items of a layout without fields take no bytes: their count is capped instead.
    UnversionedWorldData world;
    world.meta.buffers.push_back({"Ns.Empty", {}});
    UnversionedEntity entity;
    entity.buffers.Set("Ns.Empty", std::vector<FieldMap>(3));
    world.entities.push_back(entity);
    auto bytes = world.ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->entities[0].buffers.Find("Ns.Empty")->size(), 3u);
    // Items without fields add no bytes, so the last four bytes of the file are the item count.
    // The patch turns 3 into 0x7FFFFFFF, and since such items can never exhaust the stream, the
    // limit has to stop them.
    bytes[bytes.size() - 1] = 0x7F;
    bytes[bytes.size() - 2] = 0xFF;
    bytes[bytes.size() - 3] = 0xFF;
    bytes[bytes.size() - 4] = 0xFF;
    EXPECT_THROW(UnversionedWorldData::FromBytes(bytes), Reflect::FormatError);
}

TEST(WorldSaveFormat, LayoutsThatContainThemselvesAreRefused)
{
    UnversionedWorldData direct;
    // The layout has itself as a field, so its value would have no end. No entity is needed,
    // because the metadata alone must be refused.
    direct.meta.components.push_back({"Ns.A", {{"Ns.A", "self"}}});
    EXPECT_THROW(UnversionedWorldData::FromBytes(direct.ToBytes()), Reflect::FormatError);

    UnversionedWorldData cycle;
    // The loop runs from A through B and C back to A, so it crosses from the component list into
    // the nested structs. Comparing a layout with its own fields would not find it.
    cycle.meta.components.push_back({"Ns.A", {{"System.Int32", "x"}, {"Ns.B", "b"}}});
    cycle.meta.serializedStructs.push_back({"Ns.B", {{"Ns.C", "c"}}});
    cycle.meta.serializedStructs.push_back({"Ns.C", {{"Ns.A", "a"}}});
    EXPECT_THROW(UnversionedWorldData::FromBytes(cycle.ToBytes()), Reflect::FormatError);

    // A chain deeper than the nesting limit, built without recursion in the test either.
    UnversionedWorldData deep;
    deep.meta.components.push_back({"Ns.L0", {{"Ns.L1", "next"}}});
    // Each layout holds the next, and number 1000 ends in a plain System.Int32. The chain has no
    // loop, so its depth alone must cause the refusal.
    for (int i = 1; i <= 1000; ++i)
        deep.meta.serializedStructs.push_back(
            {"Ns.L" + std::to_string(i), {{i == 1000 ? "System.Int32" : "Ns.L" + std::to_string(i + 1), "next"}}});
    EXPECT_THROW(UnversionedWorldData::FromBytes(deep.ToBytes()), Reflect::FormatError);
}

TEST(WorldSaveFormat, EveryTruncationAndSingleByteCorruptionIsHandled)
{
    const auto bytes = Rich().ToBytes();
    // Each proper prefix is tried, from the empty file to one byte short. No cut may pass for a
    // smaller valid world.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(UnversionedWorldData::FromBytes(prefix), Reflect::ReflectError) << "prefix of " << length;
    }
    int loadedCount = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The masks flip the lowest bit, the highest bit and all bits. On a count or index these
        // give a value off by one, a negative number or a large jump, depending on the byte hit.
        for (int flip : {0x01, 0x80, 0xFF}) {
            auto corrupt = bytes;
            corrupt[at] = static_cast<std::uint8_t>(corrupt[at] ^ flip);
            try {
                auto loaded = UnversionedWorldData::FromBytes(corrupt);
                // A flip within the first eight bytes makes the version words differ, which gives
                // an empty result and not an exception.
                if (!loaded) continue;
                ++loadedCount;
                // Whatever loads can be written and read back to the same bytes.
                const auto rewritten = loaded->ToBytes();
                // The second pass is compared with the rewritten bytes and not with the corrupt
                // ones, because several inputs can mean the same value. A flag byte of 01 flipped
                // to 81, for example, still reads as true.
                auto again = UnversionedWorldData::FromBytes(rewritten);
                ASSERT_TRUE(again);
                EXPECT_EQ(again->ToBytes(), rewritten);
            } catch (const Reflect::ReflectError&) {
            }
        }
    }
    // If no corrupt file loaded, the check of rewritten files would never have run and the test
    // would pass without proving it.
    EXPECT_GT(loadedCount, 0);
}

TEST(WorldSaveFormat, SavingReplacesTheFileWholeAndKeepsItOnFailure)
{
    Tests::TempDir dir;
    const auto path = dir / "SaveWorld.dat";
    ASSERT_TRUE(Rich().SaveVersionIndependant(path.string()));
    const auto before = ReadFile(path);
    // The shorter world goes over the longer one, so writing in place without cutting the file
    // would leave old bytes at the end.
    ASSERT_TRUE(WorkedExample().SaveVersionIndependant(path.string()));
    EXPECT_EQ(ReadFile(path), WorkedExample().ToBytes());
    ASSERT_TRUE(Rich().SaveVersionIndependant(path.string()));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);

    // A value that does not fit its layout: nothing is written, the old file stays.
    UnversionedWorldData wrong = WorkedExample();
    // The layout declares System.Int64 but the value is text, so the failure comes while the bytes
    // are being made. The file on disk must not have been touched by then.
    wrong.entities[0].components.Set("HalvornTools.ECSGame.Id", FieldMap{{"id", "five"}});
    EXPECT_THROW(wrong.SaveVersionIndependant(path.string()), Reflect::InvalidCastError);
    EXPECT_EQ(ReadFile(path), before);

    // A file that cannot be written: false, logged.
    Tests::LogCapture log;
    // The parent folder does not exist. A failure of the disk is reported by the return value and
    // the log, while a value of the wrong type throws.
    EXPECT_FALSE(WorkedExample().SaveVersionIndependant((dir / "missing" / "SaveWorld.dat").string()));
    EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "world save not written"), 1);
    EXPECT_EQ(ReadFile(path), before);
}

TEST(WorldSaveFormat, WriterKeepsFilesReadableWhenValuesAreMissing)
{
    Tests::LogCapture log;
    UnversionedWorldData world;
    // Each field takes a different path through the writer: a present value, a type the format
    // cannot hold, an enum, a nested record and a number that was never set.
    world.meta.components.push_back(
        {"Ns.C", {{"System.Int32", "a"}, {"System.String", "text"}, {"Ns.E", "e"}, {"Ns.N", "n"}, {"System.Int64", "b"}}});
    world.meta.serializedStructs.push_back({"Ns.N", {{"System.Double", "d"}}});
    world.meta.enums.push_back({"Ns.E", {"Zero", "One"}});
    UnversionedEntity entity;
    // "text" has no value the codec can hold, "e" and "n" none at all, "b" is missing.
    entity.components.Set("Ns.C", FieldMap{{"a", std::int32_t{4}}, {"text", UnversionedValue()}, {"e", UnversionedValue()},
                                           {"n", UnversionedValue()}});
    world.entities.push_back(entity);

    auto loaded = UnversionedWorldData::FromBytes(world.ToBytes());
    ASSERT_TRUE(loaded);
    // The unsavable field is left out of the written layout.
    ASSERT_EQ(loaded->meta.components[0].fields.size(), 4u);
    EXPECT_EQ(loaded->meta.components[0].GetFieldTypeFullName("text", false), "");
    const FieldMap& c = *loaded->entities[0].components.Find("Ns.C");
    EXPECT_EQ(*c.Find("a"), UnversionedValue(std::int32_t{4}));
    // Missing values get a default of their declared kind: "0" as text for the enum, a full record
    // with d at 0.0 for the nested struct, and 0 for the number. Leaving out their bytes would
    // shift whatever is read after them.
    EXPECT_EQ(*c.Find("e"), UnversionedValue("0"));
    EXPECT_EQ(*c.Find("n"), UnversionedValue(FieldMap{{"d", 0.0}}));
    EXPECT_EQ(*c.Find("b"), UnversionedValue(std::int64_t{0}));
    EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "field b of Ns.C has no value"), 1);
    EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "System.String, which the save cannot hold"), 1);
}

TEST(UnversionedEntity, NameTestsAndChanges)
{
    UnversionedEntity chest;
    chest.components.Set("DazARA.ChestController+Chest", FieldMap{{"opened", std::int32_t{2}}});
    UnversionedEntity questChest;
    questChest.components.Set("DazARA.QuestChestController+Chest", FieldMap{});
    UnversionedEntity ids;
    ids.components.Set("HalvornTools.ECSGame.Ids", FieldMap{});
    ids.buffers.Set("HalvornTools.ECSGame.StringChar", {});

    // A short name matches the end of the full name, so both chests answer to "Chest" although
    // their outer types differ. "Id" must not match "Ids", since a mere substring is not enough.
    EXPECT_TRUE(chest.HasComponent("Chest"));
    EXPECT_TRUE(questChest.HasComponent("Chest"));
    EXPECT_FALSE(ids.HasComponent("Id"));
    EXPECT_TRUE(ids.HasComponent("Ids"));
    EXPECT_TRUE(ids.HasBuffer("StringChar"));
    // Components and buffers are searched separately: "Ids" exists on this entity, but as a
    // component.
    EXPECT_FALSE(ids.HasBuffer("Ids"));

    // The callback gets a reference to the stored value, so 2 becomes 7 in place without a new
    // record being set.
    EXPECT_TRUE(chest.Change<std::int32_t>("DazARA.ChestController+Chest", "opened", [](std::int32_t& v) { v += 5; }));
    EXPECT_EQ(*chest.components.Find("DazARA.ChestController+Chest")->Find("opened"), UnversionedValue(std::int32_t{7}));
    bool called = false;
    auto mark = [&](std::int32_t&) { called = true; };
    // Change returns false and leaves the callback alone when the field is absent or when only the
    // short name is given, because unlike HasComponent it needs the full one. The stored type must
    // match exactly too: an int32_t is not widened to int64_t.
    EXPECT_FALSE(chest.Change<std::int32_t>("DazARA.ChestController+Chest", "closed", mark));
    EXPECT_FALSE(chest.Change<std::int32_t>("Chest", "opened", mark));
    EXPECT_FALSE(chest.Change<std::int64_t>("DazARA.ChestController+Chest", "opened", [](std::int64_t&) {}));
    EXPECT_FALSE(called);
}

TEST(WorldSaveFormat, NamesListedTwiceAreRefused)
{
    // Found by fuzzing: two layouts of one name read values that the first one cannot write.
    UnversionedWorldData twoLayouts;
    twoLayouts.meta.components.push_back({"Ns.A", {{"System.Char", "grade"}}});
    twoLayouts.meta.components.push_back({"Ns.A", {{"System.Int32", "grade"}}});
    EXPECT_THROW(UnversionedWorldData::FromBytes(twoLayouts.ToBytes()), Reflect::FormatError);

    UnversionedWorldData twoFields;
    // Here the clash is between two fields inside one buffer layout. A record keeps its values by
    // field name, so both could not be held.
    twoFields.meta.buffers.push_back({"Ns.B", {{"System.Char", "x"}, {"System.Int32", "x"}}});
    EXPECT_THROW(UnversionedWorldData::FromBytes(twoFields.ToBytes()), Reflect::FormatError);

    UnversionedWorldData twoEnums;
    // Enums are found by name from a field's type, so two lists under one name would leave the
    // meaning of a stored number open.
    twoEnums.meta.enums = {{"Ns.E", {"A"}}, {"Ns.E", {"B"}}};
    EXPECT_THROW(UnversionedWorldData::FromBytes(twoEnums.ToBytes()), Reflect::FormatError);
}
