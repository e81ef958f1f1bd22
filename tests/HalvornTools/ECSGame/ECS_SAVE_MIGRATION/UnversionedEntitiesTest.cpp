#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveSamples.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <utility>

using namespace HalvornTools::ECSGame::DataMigration;
using namespace Tests::SaveSamples;

namespace {

std::int32_t Games(const UnversionedWorldData& world)
{
    return *world.entities[0].components.Find("DazARA.CarStats")->Find("games")->GetIf<std::int32_t>();
}

void AddGames(UnversionedWorldData& world, std::int32_t more)
{
    ASSERT_TRUE(world.entities[0].Change<std::int32_t>("DazARA.CarStats", "games", [&](std::int32_t& v) { v += more; }));
}

} // namespace

TEST(UnversionedEntities, AnEditOfALoadedEntityIsWhatIsWritten)
{
    const auto bytes = Rich().ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);
    AddGames(*loaded, 30);
    // A migration step also reaches entities through the list.
    for (UnversionedEntity& entity : loaded->entities)
        entity.Change<bool>("HalvornTools.ECSGame.Player.IsPlayer", "ignored", [](bool& v) { v = !v; });

    const auto edited = UnversionedWorldData::FromBytes(loaded->ToBytes());
    ASSERT_TRUE(edited);
    EXPECT_EQ(Games(*edited), 42);
    EXPECT_EQ(*edited->entities[0].components.Find("HalvornTools.ECSGame.Player.IsPlayer")->Find("ignored"),
              UnversionedValue(true));
    EXPECT_EQ(*edited->entities[2].components.Find("HalvornTools.ECSGame.Player.IsPlayer")->Find("ignored"),
              UnversionedValue(false));
    // Everything else is as it was read.
    UnversionedWorldData expected = Rich();
    AddGames(expected, 30);
    expected.entities[0].components.Find("HalvornTools.ECSGame.Player.IsPlayer")->Set("ignored", true);
    expected.entities[2].components.Find("HalvornTools.ECSGame.Player.IsPlayer")->Set("ignored", false);
    EXPECT_EQ(edited->ToBytes(), expected.ToBytes());
}

TEST(UnversionedEntities, CopiesAndMovesKeepTheirOwnEntities)
{
    const auto bytes = Rich().ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);

    // A copy made while every entity is packed, then edited: the original is untouched.
    UnversionedWorldData copy = *loaded;
    AddGames(copy, 1);
    EXPECT_EQ(Games(copy), 13);
    EXPECT_EQ(loaded->ToBytes(), bytes);

    // A copy of an edited entity carries the edit, and editing it again changes only the copy.
    AddGames(*loaded, 5);
    UnversionedWorldData second = *loaded;
    AddGames(second, 100);
    EXPECT_EQ(Games(*loaded), 17);
    EXPECT_EQ(Games(second), 117);
    copy = second;
    EXPECT_EQ(Games(copy), 117);

    // A moved world writes what the original would have.
    const auto before = loaded->ToBytes();
    UnversionedWorldData moved = std::move(*loaded);
    EXPECT_EQ(moved.ToBytes(), before);
    loaded.reset();
    EXPECT_EQ(Games(moved), 17);
    EXPECT_EQ(copy.ToBytes(), second.ToBytes());
}

TEST(UnversionedEntities, LoadedEntitiesFollowChangedLayoutsAndAddedEntities)
{
    auto loaded = UnversionedWorldData::FromBytes(WorkedExample().ToBytes());
    ASSERT_TRUE(loaded);
    // A step that adds a field to the layout and an entity of its own, and drops nothing.
    loaded->meta.components[0].fields.push_back({"System.Int32", "extra"});
    UnversionedEntity added;
    added.components.Set("HalvornTools.ECSGame.Id", FieldMap{{"id", std::int64_t{9}}, {"extra", std::int32_t{3}}});
    loaded->entities.push_back(added);

    Tests::LogCapture log;
    auto rewritten = UnversionedWorldData::FromBytes(loaded->ToBytes());
    ASSERT_TRUE(rewritten);
    ASSERT_EQ(rewritten->entities.size(), 2u);
    EXPECT_EQ(*rewritten->entities[0].components.Find("HalvornTools.ECSGame.Id"),
              (FieldMap{{"id", std::int64_t{5}}, {"extra", std::int32_t{0}}}));
    EXPECT_EQ(*rewritten->entities[1].components.Find("HalvornTools.ECSGame.Id"),
              (FieldMap{{"id", std::int64_t{9}}, {"extra", std::int32_t{3}}}));
    // The loaded entity had no value for the new field.
    EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "field extra of HalvornTools.ECSGame.Id has no value"), 1);

    // Cutting and growing the list.
    rewritten->entities.resize(1);
    rewritten->entities.resize(3);
    const auto grown = UnversionedWorldData::FromBytes(rewritten->ToBytes());
    ASSERT_TRUE(grown);
    ASSERT_EQ(grown->entities.size(), 3u);
    EXPECT_EQ(grown->entities[0].components.size(), 1u);
    EXPECT_TRUE(grown->entities[2].components.empty());
}

TEST(UnversionedEntities, RecordsListedOutOfOrderAreWrittenInMetadataOrder)
{
    UnversionedWorldData world;
    world.meta.components = {{"Ns.A", {{"System.Int32", "a"}}}, {"Ns.B", {{"System.Int32", "b"}}}};
    world.meta.buffers = {{"Ns.X", {{"System.Byte", "x"}}}, {"Ns.Y", {{"System.Char", "y"}}}};
    UnversionedEntity entity;
    entity.components.Set("Ns.A", FieldMap{{"a", std::int32_t{1}}});
    entity.components.Set("Ns.B", FieldMap{{"b", std::int32_t{2}}});
    entity.buffers.Set("Ns.X", {FieldMap{{"x", std::uint8_t{7}}}});
    entity.buffers.Set("Ns.Y", {FieldMap{{"y", char16_t{u'y'}}}});
    world.entities.push_back(entity);
    const auto bytes = world.ToBytes();

    // The entity's records swapped: B before A, Y before X.
    const std::size_t at = bytes.size() - (4 + 2 * 8 + 4 + 2 * 9);
    auto swapped = std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    auto part = [&](std::size_t from, std::size_t length) {
        swapped.insert(swapped.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
    };
    part(at, 4);          // component count
    part(at + 12, 8);     // B
    part(at + 4, 8);      // A
    part(at + 20, 4);     // buffer count
    part(at + 33, 9);     // Y
    part(at + 24, 9);     // X
    ASSERT_EQ(swapped.size(), bytes.size());
    ASSERT_NE(swapped, bytes);

    const auto loaded = UnversionedWorldData::FromBytes(swapped);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToBytes(), bytes);
    // Read in file order.
    EXPECT_EQ(loaded->entities[0].components.begin()->first, "Ns.B");
    EXPECT_EQ(loaded->entities[0].buffers.begin()->first, "Ns.Y");
}
