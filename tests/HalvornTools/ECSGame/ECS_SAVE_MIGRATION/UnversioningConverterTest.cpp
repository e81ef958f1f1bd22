/*
 * Takes saves through a full round trip: a live Ecs::World is captured into UnversionedWorldData,
 * whose values are held by type and field name, turned into bytes, read back and bound onto a
 * world whose types may differ. Worlds built on the MigrationOld registry play the earlier game,
 * those on MigrationNew the current one. A rebind can end in three ways, and the tests keep them
 * apart: true, false with errors logged while matching data still loads, or an exception. The
 * remaining tests cover single-value conversion, editing loaded data before the rebind, and fields
 * whose types a save cannot hold.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/MigrationTypes.h"
#include "support/LogCapture.h"

#include "platform/reflect/Errors.h"

#include <gtest/gtest.h>

using namespace HalvornTools::ECSGame::DataMigration;
using Engine::LogType;

namespace {

// The function-local static keeps the result of Of alive for the rest of the run, so the returned
// reference stays valid in each test that uses it.
const WorldMetaDataUtils& OldTypes()
{
    static const auto types = WorldMetaDataUtils::Of(MigrationOld::Types());
    return *types;
}
const WorldMetaDataUtils& NewTypes()
{
    static const auto types = WorldMetaDataUtils::Of(MigrationNew::Types());
    return *types;
}

// Records with what a capture must handle besides numbers: an enum inside a nested record and
// fields of types the save cannot hold.
enum class Shade : int { Dark = 0, Light = 1 };
struct Paint {
    Shade shade = Shade::Dark;
    std::int32_t coats = 0;
};
// The int16 field stands first, so the correct values of paint and height after a round trip also
// show that leaving it out does not shift the fields behind it.
struct Wall {
    std::int16_t unsaved = 0;
    Paint paint;
    std::int32_t height = 0;
};
struct Brick {
    bool cracked = false;
    char16_t mark = 0;
    std::int16_t unsaved = 0;
};

// The registry is allocated once and never deleted, so worlds and metadata built from it can refer
// to it until the process ends. The kind given to each record decides where it is saved: Wall
// lands among an entity's components, Brick among its buffers, and Paint inside the Wall that
// contains it.
const Reflect::Registry& WallTypes()
{
    static Reflect::Registry* registry = [] {
        auto* r = new Reflect::Registry("Walls");
        r->Enum<Shade>("Ns.Shade").Value("Dark", Shade::Dark).Value("Light", Shade::Light);
        r->Record<Paint>("Ns.Paint", Reflect::Kind::SerializableRecord).Field("shade", &Paint::shade).Field("coats", &Paint::coats);
        r->Record<Wall>("Ns.Wall", Reflect::Kind::ComponentRecord)
            .Field("unsaved", &Wall::unsaved)
            .Field("paint", &Wall::paint)
            .Field("height", &Wall::height);
        r->Record<Brick>("Ns.Brick", Reflect::Kind::BufferElement)
            .Field("cracked", &Brick::cracked)
            .Field("mark", &Brick::mark)
            .Field("unsaved", &Brick::unsaved);
        return r;
    }();
    return *registry;
}

// What the old build writes to its save file, read back as a new build reads it.
UnversionedWorldData SavedByOldBuild(Ecs::World& oldWorld)
{
    // Going through ToBytes and FromBytes, instead of handing over the captured object, means the
    // callers work with what survives being written and read.
    const auto bytes = UnversioningConverter::VersionedToUnversioned(oldWorld, OldTypes(), 1).ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    EXPECT_TRUE(loaded);
    return *loaded;
}

} // namespace

TEST(UnversioningConverter, AcceptedLayoutChangesLoadWithoutMessages)
{
    Ecs::World oldWorld(MigrationOld::Types());
    const Ecs::Entity player = oldWorld.CreateEntity();
    // The old Money starts with the amounts and ends with the currency, while the new one starts
    // with the currency, so values can only arrive correctly if fields are matched by name. The
    // soft amount of -5000000000 is below the 32-bit minimum of -2147483648 and needs 64 bits all
    // the way.
    oldWorld.AddComponentData(player, MigrationOld::Money{-5000000000, 17, MigrationOld::CurrencyType::Hard});
    oldWorld.AddComponentData(player, MigrationOld::Stats{42, {300, 12.5f, 99}, MigrationOld::Mode::Hard});
    auto skins = oldWorld.AddBuffer<MigrationOld::Skin>(player);
    skins.Add({0, 3});
    skins.Add({2, 1});
    skins.Add({5, 23});
    const Ecs::Entity odd = oldWorld.CreateEntity();
    // A value without a name is saved as its number.
    oldWorld.AddComponentData(odd, MigrationOld::Money{1, 2, static_cast<MigrationOld::CurrencyType>(7)});
    // An entity with nothing attached must still be saved, or the count of 3 below would be 2.
    oldWorld.CreateEntity();

    const UnversionedWorldData saved = SavedByOldBuild(oldWorld);
    // Saved entities follow the order of creation, so index 1 is the one with the unnamed
    // currency. It is held as the text "7", not as an integer, and the rebind turns that text back
    // into the enum value 7.
    EXPECT_EQ(*saved.entities[1].components.Find("Game.Money")->Find("currency"), UnversionedValue("7"));

    Tests::LogCapture log;
    Ecs::World newWorld(MigrationNew::Types());
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(saved, newWorld, NewTypes()));
    // The number of entries covers all log types, so even a warning about an accepted change fails
    // here.
    EXPECT_EQ(log.entries().size(), 0u);

    const auto entities = newWorld.GetAllEntities();
    ASSERT_EQ(entities.size(), 3u);
    const auto money = newWorld.GetComponentData<MigrationNew::Money>(entities[0]);
    EXPECT_EQ(money.soft, -5000000000);
    EXPECT_EQ(money.hard, 17);
    EXPECT_EQ(money.currency, MigrationNew::CurrencyType::Hard);
    const auto stats = newWorld.GetComponentData<MigrationNew::Stats>(entities[0]);
    EXPECT_EQ(stats.games, 42);
    EXPECT_EQ(stats.best.length, 300);
    EXPECT_EQ(stats.best.time, 12.5f);
    EXPECT_EQ(stats.mode, MigrationNew::Mode::Hard); // renumbered from 2 to 9 by name
    const auto skinList = newWorld.GetBuffer<MigrationNew::Skin>(entities[0]).ToVector();
    ASSERT_EQ(skinList.size(), 3u);
    EXPECT_EQ(skinList[0].index, 0);
    EXPECT_EQ(skinList[0].color, 3);
    EXPECT_EQ(skinList[1].index, 2);
    EXPECT_EQ(skinList[2].color, 23);
    // Quest exists in the current types but not in the save; a component type that is new does not
    // get added to loaded entities.
    EXPECT_FALSE(newWorld.HasComponent<MigrationNew::Quest>(entities[0]));
    EXPECT_EQ(static_cast<int>(newWorld.GetComponentData<MigrationNew::Money>(entities[1]).currency), 7);
    EXPECT_TRUE(newWorld.GetComponentTypes(entities[2]).empty());
}

// A single entity carries five types that no longer fit in some way, plus a Money that does. The
// rebind has to report each misfit and carry on to the next, and its false result tells the caller
// that something was lost.
TEST(UnversioningConverter, ReportedChangesAreLoggedAndFailTheRebind)
{
    Ecs::World oldWorld(MigrationOld::Types());
    const Ecs::Entity e = oldWorld.CreateEntity();
    oldWorld.AddComponentData(e, MigrationOld::Removed{1});
    oldWorld.AddComponentData(e, MigrationOld::Progress{3, 4});
    oldWorld.AddComponentData(e, MigrationOld::Counted{1, 2});
    oldWorld.AddComponentData(e, MigrationOld::Big{5000000000, 6});
    oldWorld.AddComponentData(e, MigrationOld::Money{10, 0, MigrationOld::CurrencyType::Soft});
    oldWorld.AddBuffer<MigrationOld::Tool>(e).Add({8});
    const UnversionedWorldData saved = SavedByOldBuild(oldWorld);

    // Created after the old world has been captured and read back, so the counts below belong to
    // the rebind.
    Tests::LogCapture log;
    Ecs::World newWorld(MigrationNew::Types());
    EXPECT_FALSE(UnversioningConverter::UnversionedToVersioned(saved, newWorld, NewTypes()));
    EXPECT_EQ(log.CountContaining(LogType::Error, "componentType Game.Removed does not exist in current version"), 1);
    EXPECT_EQ(log.CountContaining(LogType::Error, "componentType Game.Counted fileds count changed (3 in curr version, 2 in save)"), 1);
    // The old and new Progress have the same number of fields, so the count check passes and the
    // mismatch shows up by name: phase is a current field that the save does not have.
    EXPECT_EQ(log.CountContaining(LogType::Error, "field phase does not exist in component Game.Progress"), 1);
    // 5000000000 is above the int32 maximum of 2147483647, so the value conversion refuses it, and
    // the field that should receive it then reports its own message.
    EXPECT_EQ(log.CountContaining(LogType::Error, "Cant version 5000000000, type = System.Int32"), 1);
    EXPECT_EQ(log.CountContaining(LogType::Error, "value 5000000000 of field value of component Game.Big cant be converted to versioned"), 1);
    EXPECT_EQ(log.CountContaining(LogType::Error, "buffer Game.Tool does not exist in current version"), 1);
    // Five misfits give six messages, because the oversized Big value is reported twice.
    EXPECT_EQ(log.Count(LogType::Error), 6);

    // Everything that still matches was added.
    const Ecs::Entity loaded = newWorld.GetAllEntities().at(0);
    EXPECT_EQ(newWorld.GetComponentData<MigrationNew::Money>(loaded).soft, 10);
    const auto progress = newWorld.GetComponentData<MigrationNew::Progress>(loaded);
    EXPECT_EQ(progress.stage, 3);
    // A field that is not found costs that field alone: the component is added, stage is filled
    // and phase keeps its default.
    EXPECT_EQ(progress.phase, 0);
    const auto big = newWorld.GetComponentData<MigrationNew::Big>(loaded);
    // The refused value leaves the field at zero. Cutting it down to 32 bits would have given
    // 705032704 instead.
    EXPECT_EQ(big.value, 0);
    EXPECT_EQ(big.small, 6); // widened
    // A different field count drops the whole component, unlike a missing name under an equal
    // count, which drops one field.
    EXPECT_FALSE(newWorld.HasComponent<MigrationNew::Counted>(loaded));
}

// These cases do not end in a logged error and a false result. The exception leaves the rebind at
// once, so a caller has to be ready for both kinds of failure.
TEST(UnversioningConverter, MismatchesThatCannotBeBoundThrow)
{
    Ecs::World oldWorld(MigrationOld::Types());
    oldWorld.AddComponentData(oldWorld.CreateEntity(), MigrationOld::Stats{1, {}, MigrationOld::Mode::Medium});
    Ecs::World newWorld(MigrationNew::Types());
    Tests::LogCapture log;
    // An enum value name that is gone.
    EXPECT_THROW(UnversioningConverter::UnversionedToVersioned(SavedByOldBuild(oldWorld), newWorld, NewTypes()),
                 Reflect::FormatError);

    // A value of another kind than the field: a number where an enum name is saved, a
    // record where a number is, a nested record missing a field.
    auto kindCase = [&](const char* field, UnversionedValue value) {
        // Builds a Game.Stats record that fits the current layout and then swaps in one bad value,
        // so the named field is the sole reason for the exception.
        UnversionedWorldData world;
        UnversionedEntity entity;
        FieldMap stats{{"games", std::int32_t{1}},
                       {"best", FieldMap{{"length", std::int32_t{1}}, {"time", 1.0f}}},
                       {"mode", "Easy"}};
        stats.Set(field, std::move(value));
        entity.components.Set("Game.Stats", stats);
        world.entities.push_back(entity);
        return world;
    };
    // An integer is refused for an enum field, although a number saved as text, such as "7", is
    // accepted.
    EXPECT_THROW(UnversioningConverter::UnversionedToVersioned(kindCase("mode", std::int32_t{1}), newWorld, NewTypes()),
                 Reflect::InvalidCastError);
    EXPECT_THROW(UnversioningConverter::UnversionedToVersioned(kindCase("games", FieldMap{}), newWorld, NewTypes()),
                 Reflect::InvalidCastError);
    // Inside a nested record a missing field throws, whereas at component level the same lack is
    // logged and the load goes on.
    EXPECT_THROW(UnversioningConverter::UnversionedToVersioned(kindCase("best", FieldMap{{"length", std::int32_t{1}}}),
                                                               newWorld, NewTypes()),
                 Reflect::FormatError);
}

// The world is emptied even when the rebind then returns false, so a caller cannot count on the
// earlier contents after a failure.
TEST(UnversioningConverter, RebindStartsFromAnEmptyStore)
{
    Ecs::World newWorld(MigrationNew::Types());
    for (int i = 0; i < 3; ++i) newWorld.AddComponentData(newWorld.CreateEntity(), MigrationNew::Quest{i});
    UnversionedWorldData saved;
    saved.entities.resize(1);
    // No current type has this name, which makes the rebind fail; the entity itself is still
    // created, hence the count of 1.
    saved.entities[0].components.Set("Game.Gone", FieldMap{});
    Tests::LogCapture log;
    EXPECT_FALSE(UnversioningConverter::UnversionedToVersioned(saved, newWorld, NewTypes()));
    EXPECT_EQ(newWorld.EntityCount(), 1u);
    EXPECT_TRUE(newWorld.Query<MigrationNew::Quest>().empty());
}

TEST(UnversioningConverter, CaptureThenRebindIsByteIdentical)
{
    Ecs::World world(MigrationNew::Types());
    const Ecs::Entity a = world.CreateEntity();
    world.AddComponentData(a, MigrationNew::Money{MigrationNew::CurrencyType::Gems, 4, 1234567890123});
    world.AddComponentData(a, MigrationNew::Stats{{2.5f, 7}, 3, MigrationNew::Mode::Insane});
    auto skins = world.AddBuffer<MigrationNew::Skin>(a);
    for (int i = 0; i < 40; ++i) skins.Add({i * 2, i});
    world.CreateEntity();
    const Ecs::Entity c = world.CreateEntity();
    // A buffer that is attached but has no elements goes through the same byte comparison as the
    // filled one.
    world.AddBuffer<MigrationNew::Badge>(c);
    world.AddComponentData(c, MigrationNew::Quest{9});

    // The version number, 3 here, has to be the same in every capture that is compared, since it
    // is part of the saved metadata.
    const auto before = UnversioningConverter::VersionedToUnversioned(world, NewTypes(), 3).ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(before);
    ASSERT_TRUE(loaded);
    Ecs::World rebuilt(MigrationNew::Types());
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(*loaded, rebuilt, NewTypes()));
    EXPECT_EQ(UnversioningConverter::VersionedToUnversioned(rebuilt, NewTypes(), 3).ToBytes(), before);
    // Rebinding onto the same world again replaces what it holds.
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(*loaded, rebuilt, NewTypes()));
    // A rebind that added to the world instead of replacing its contents would leave 6 entities.
    EXPECT_EQ(rebuilt.EntityCount(), 3u);
    EXPECT_EQ(UnversioningConverter::VersionedToUnversioned(rebuilt, NewTypes(), 3).ToBytes(), before);
}

TEST(UnversioningConverter, SingleValuesAndTheDebugPrint)
{
    // GetType and the single-value conversions take no type list and work from the one set here,
    // so this call has to come first.
    UnversioningConverter::UpdateCurrentTypes(NewTypes());
    EXPECT_EQ(UnversioningConverter::GetType("Game.Money"), MigrationNew::Types().Find<MigrationNew::Money>());
    EXPECT_EQ(UnversioningConverter::GetType("System.Int64"), MigrationNew::Types().FindByFullName("System.Int64"));
    EXPECT_EQ(UnversioningConverter::GetType("Game.Nothing"), nullptr);

    // The metadata is left empty and the conversions still succeed, so the target type is found
    // through its name among the current types.
    const WorldMetaData meta;
    const Reflect::Value mode = UnversioningConverter::UnversionedToVersioned(UnversionedValue("Hard"), "Game.Mode", meta);
    EXPECT_EQ(mode.As<MigrationNew::Mode>(), MigrationNew::Mode::Hard);
    const Reflect::Value best = UnversioningConverter::UnversionedToVersioned(
        UnversionedValue(FieldMap{{"length", std::int32_t{3}}, {"time", 0.5f}}), "Game.BestRecord", meta);
    EXPECT_EQ(best.As<MigrationNew::BestRecord>().length, 3);
    Tests::LogCapture log;
    // An unknown type name gives a null value and a logged error, not an exception.
    EXPECT_TRUE(UnversioningConverter::UnversionedToVersioned(UnversionedValue(1.0), "Game.Nothing", meta).IsNull());
    EXPECT_EQ(log.CountContaining(LogType::Error, "Cant version 1, type = Game.Nothing"), 1);

    EXPECT_EQ(UnversioningConverter::FromVersionedToUnversioned(MigrationNew::Types().Box(MigrationNew::Mode::Easy), NewTypes()),
              UnversionedValue("Easy"));
    // A value of a type the save cannot hold becomes an empty UnversionedValue, with one error
    // naming the value and its type.
    EXPECT_EQ(UnversioningConverter::FromVersionedToUnversioned(Reflect::Value(std::int16_t{3}), NewTypes()), UnversionedValue());
    EXPECT_EQ(log.CountContaining(LogType::Error, "Cant unversion 3, type = System.Int16"), 1);

    // Each level is two spaces, so level 2 gives four.
    EXPECT_EQ(UnversioningConverter::GetIndent(2), "    ");
    EXPECT_EQ(UnversioningConverter::ToString(FieldMap{}, 1), "  { }");
    // A nested record is printed one level deeper and puts its own indent before the brace, which
    // is why two spaces follow "n:".
    EXPECT_EQ(UnversioningConverter::ToString(FieldMap{{"a", std::int32_t{1}}, {"n", FieldMap{{"b", true}}}}, 0),
              "{\na:1,\nn:  {\n  b:True\n  }\n}");
}

TEST(UnversioningConverter, AnEditedLoadedEntityIsReboundWithItsEdit)
{
    Ecs::World oldWorld(MigrationOld::Types());
    for (int i = 0; i < 3; ++i) {
        const Ecs::Entity e = oldWorld.CreateEntity();
        oldWorld.AddComponentData(e, MigrationOld::Money{i * 10, i, MigrationOld::CurrencyType::Soft});
        oldWorld.AddBuffer<MigrationOld::Skin>(e).Add({i, i + 1});
    }
    UnversionedWorldData saved = SavedByOldBuild(oldWorld);
    // A migration step on the middle entity only; the others stay as they were read.
    ASSERT_TRUE(saved.entities[1].Change<std::int64_t>("Game.Money", "soft", [](std::int64_t& v) { v = -77; }));
    ASSERT_TRUE(saved.entities[1].Change<UnversionedValue>("Game.Money", "currency", [](UnversionedValue& v) { v = "Hard"; }));

    Ecs::World newWorld(MigrationNew::Types());
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(saved, newWorld, NewTypes()));
    const auto entities = newWorld.GetAllEntities();
    ASSERT_EQ(entities.size(), 3u);
    // The saved amounts were 0, 10 and 20, and the edit replaces the middle one. The hard amount
    // of that entity must stay 1, as an edit may not disturb neighbouring fields.
    const std::int64_t soft[] = {0, -77, 20};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto money = newWorld.GetComponentData<MigrationNew::Money>(entities[i]);
        EXPECT_EQ(money.soft, soft[i]) << i;
        EXPECT_EQ(money.hard, static_cast<std::int32_t>(i)) << i;
        EXPECT_EQ(money.currency, i == 1 ? MigrationNew::CurrencyType::Hard : MigrationNew::CurrencyType::Soft) << i;
        const auto skins = newWorld.GetBuffer<MigrationNew::Skin>(entities[i]).ToVector();
        ASSERT_EQ(skins.size(), 1u);
        EXPECT_EQ(skins[0].index, static_cast<std::int32_t>(i));
        EXPECT_EQ(skins[0].color, static_cast<std::int32_t>(i) + 1);
    }
}

TEST(UnversioningConverter, ACaptureHoldsNestedRecordsAndLeavesOutWhatTheSaveCannotHold)
{
    const auto types = WorldMetaDataUtils::Of(WallTypes());
    Ecs::World world(WallTypes());
    const Ecs::Entity e = world.CreateEntity();
    // The unsavable values are 5 here and 1 and 2 in the bricks, all different, so each message
    // can be counted by itself.
    world.AddComponentData(e, Wall{5, {Shade::Light, 3}, 250});
    auto bricks = world.AddBuffer<Brick>(e);
    bricks.Add({true, u'\u00E9', 1});
    bricks.Add({false, u'b', 2});

    Tests::LogCapture log;
    const UnversionedWorldData captured = UnversioningConverter::VersionedToUnversioned(world, *types, 2);
    // Every field the save cannot hold, every time it is met.
    EXPECT_EQ(log.CountContaining(LogType::Error, "Cant unversion 5, type = System.Int16"), 1);
    EXPECT_EQ(log.CountContaining(LogType::Error, "Cant unversion 1, type = System.Int16"), 1);
    EXPECT_EQ(log.CountContaining(LogType::Error, "Cant unversion 2, type = System.Int16"), 1);

    const FieldMap wall{{"paint", FieldMap{{"shade", "Light"}, {"coats", std::int32_t{3}}}}, {"height", std::int32_t{250}}};
    const std::vector<FieldMap> brickItems{FieldMap{{"cracked", true}, {"mark", char16_t{0x00E9}}},
                                           FieldMap{{"cracked", false}, {"mark", char16_t{u'b'}}}};
    EXPECT_EQ(*captured.entities[0].components.Find("Ns.Wall"), wall);
    EXPECT_EQ(*captured.entities[0].buffers.Find("Ns.Brick"), brickItems);

    // This second capture meets the same three values and logs them again, so the counts have to
    // be checked before it.
    const auto bytes = UnversioningConverter::VersionedToUnversioned(world, *types, 2).ToBytes();
    auto loaded = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(loaded);
    // Wall registers three fields but its saved metadata lists two. The rebind below still returns
    // true, so the field count it compares must leave out the unsavable one as well.
    EXPECT_EQ(loaded->meta.components[0].fields.size(), 2u);
    EXPECT_EQ(*loaded->entities[0].components.Find("Ns.Wall"), wall);
    EXPECT_EQ(*loaded->entities[0].buffers.Find("Ns.Brick"), brickItems);

    Ecs::World rebuilt(WallTypes());
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(*loaded, rebuilt, *types));
    const Ecs::Entity back = rebuilt.GetAllEntities().at(0);
    const Wall w = rebuilt.GetComponentData<Wall>(back);
    EXPECT_EQ(w.unsaved, 0);
    EXPECT_EQ(w.paint.shade, Shade::Light);
    EXPECT_EQ(w.paint.coats, 3);
    EXPECT_EQ(w.height, 250);
    const auto rebuiltBricks = rebuilt.GetBuffer<Brick>(back).ToVector();
    ASSERT_EQ(rebuiltBricks.size(), 2u);
    EXPECT_TRUE(rebuiltBricks[0].cracked);
    EXPECT_EQ(rebuiltBricks[0].mark, u'\u00E9');
    EXPECT_EQ(rebuiltBricks[1].mark, u'b');
    EXPECT_EQ(rebuiltBricks[1].unsaved, 0);
    // The first Wall held 5 in unsaved and the rebuilt one holds 0, yet the bytes agree because
    // that field never reaches them.
    EXPECT_EQ(UnversioningConverter::VersionedToUnversioned(rebuilt, *types, 2).ToBytes(), bytes);
}
