/*
 * Checks the static ECSUtils helpers, which take no world argument and work on the active one that
 * the fixture sets. Lookups by type, reading and writing of records, texts kept in buffers, walks
 * over entities and access by type description are each tried on small records. Helpers whose
 * names start with Try, or that are told to allow absence, report a missing record by their
 * result, while the plain forms throw.
 */
#include "HalvornTools/ECSGame/ECSGameTypes.h"
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "platform/ecs/World.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using HalvornTools::ECSGame::DurableProcess;
using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::StringChar;

struct CarStats {
    std::int32_t games = 0;
    double coins = 0;
};
struct Ids {
    std::int64_t last = 0;
};

// An active world over its own descriptions, ended with the test.
class ECSUtilsTest : public ::testing::Test {
protected:
    ECSUtilsTest() : types(std::make_unique<Reflect::Registry>("ECSUtilsTest"))
    {
        HalvornTools::ECSGame::RegisterECSGameTypes(*types);
        types->Record<CarStats>("DazARA.CarStats", Reflect::Kind::ComponentRecord)
            .Field("games", &CarStats::games)
            .Field("coins", &CarStats::coins);
        types->Record<Ids>("HalvornTools.ECSGame.Ids", Reflect::Kind::ComponentRecord).Field("last", &Ids::last);
        // The world works from the registry, so the records are described before it is created,
        // and the registry is released after it.
        world = std::make_unique<Ecs::World>(*types);
        Ecs::World::SetActive(world.get());
    }
    ~ECSUtilsTest() override { world.reset(); }

    // Returns the text of a runtime_error, or "no error" if the call succeeds, so a missing throw
    // shows up as a text mismatch. Exceptions of other types pass through.
    static std::string SingleError(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    std::unique_ptr<Reflect::Registry> types;
    std::unique_ptr<Ecs::World> world;
};

TEST_F(ECSUtilsTest, SingleEntityLookupsNameTheClassAndTheCount)
{
    EXPECT_EQ(SingleError([] { ECSUtils::GetSingleEntity<Ids>(); }), "GetSingleEntity<Ids>() failed, its 0 entities actually");
    // With true, no match gives the null entity; more than one match still throws, as the last
    // check shows.
    EXPECT_TRUE(ECSUtils::GetSingleEntity<Ids>(true).IsNull());

    const Ecs::Entity first = ECSUtils::CreateEntity(CarStats{3, 1.5});
    EXPECT_EQ(ECSUtils::GetSingleEntity<CarStats>(), first);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<CarStats>().games, 3);
    ECSUtils::CreateEntity(CarStats{});
    EXPECT_EQ(SingleError([] { ECSUtils::GetSingleEntity<CarStats>(true); }),
              "GetSingleEntity<CarStats>() failed, its 2 entities actually");
}

TEST_F(ECSUtilsTest, TypedRecordsRoundTripAndAbsenceTolerantFormsSaySo)
{
    const Ecs::Entity e = ECSUtils::CreateEntity(CarStats{1, 2}, Ids{7});
    EXPECT_EQ(ECSUtils::Get<Ids>(e).last, 7);
    ECSUtils::Modify<CarStats>(e, [](CarStats& s) { s.games += 10; });
    EXPECT_EQ(ECSUtils::Get<CarStats>(e).games, 11);
    ECSUtils::Set(e, Ids{9});
    EXPECT_EQ(ECSUtils::GetComponentData<Ids>(e).last, 9);

    // Filled with other values first, so the checks show that a failed read clears the record
    // rather than leaving it alone.
    DurableProcess process{5, 9, true, 1, true};
    EXPECT_FALSE(ECSUtils::TryGetComponent(e, process));
    EXPECT_EQ(process.elapsed, 0);
    EXPECT_EQ(process.duration, 0);
    EXPECT_FALSE(process.paused);
    EXPECT_FALSE(ECSUtils::IsInProcess(e));
    // With 1 of 2 elapsed the process runs; at 2 of 2 it is over, so the end itself no longer
    // counts.
    ECSUtils::Add(e, DurableProcess{1, 2});
    EXPECT_TRUE(ECSUtils::IsInProcess(e));
    ECSUtils::Modify<DurableProcess>(e, [](DurableProcess& p) { p.elapsed = 2; });
    EXPECT_FALSE(ECSUtils::IsInProcess(e));

    EXPECT_TRUE(ECSUtils::TryRemoveComponent<Ids>(e));
    EXPECT_FALSE(ECSUtils::TryRemoveComponent<Ids>(e));
    EXPECT_THROW(ECSUtils::Get<Ids>(e), Ecs::EcsError);
    EXPECT_THROW(ECSUtils::Add(e, CarStats{}), Ecs::EcsError);
    ECSUtils::RemoveEntity(e);
    EXPECT_FALSE(ECSUtils::Exists(e));
}

TEST_F(ECSUtilsTest, ModifyWritesBackEvenWhenNothingChanged)
{
    const Ecs::Entity e = ECSUtils::CreateEntity(CarStats{4, 0});
    // A change made behind the copy is overwritten by the write-back of the unchanged copy.
    ECSUtils::Modify<CarStats>(e, [&](CarStats&) { world->SetComponentData(e, CarStats{99, 0}); });
    EXPECT_EQ(ECSUtils::Get<CarStats>(e).games, 4);
}

TEST_F(ECSUtilsTest, TextsAreKeptWholeAsUtf16Units)
{
    const Ecs::Entity e = ECSUtils::CreateEntity();
    EXPECT_FALSE(ECSUtils::HasString(e));
    ECSUtils::SetString(e, "abc");
    const auto buffer = ECSUtils::GetBuffer<StringChar>(e);
    ASSERT_EQ(buffer.Length(), 3);
    EXPECT_EQ(buffer[0].charInt, 97);
    EXPECT_EQ(buffer[2].charInt, 99);
    EXPECT_EQ(buffer.InlineCapacity(), ECSUtils::MaxStringChars);
    EXPECT_EQ(ECSUtils::GetString(e), "abc");

    // An empty text still leaves a buffer on the entity, which is how HasString tells it from no
    // text at all.
    ECSUtils::SetString(e, "");
    EXPECT_TRUE(ECSUtils::HasString(e));
    EXPECT_EQ(ECSUtils::GetBuffer<StringChar>(e).Length(), 0);
    EXPECT_EQ(ECSUtils::GetString(e), "");

    const std::string longText = std::string(149, 'x') + "\xF0\x9F\x9A\x97"; // 149 units and a surrogate pair
    ECSUtils::SetString(e, longText);
    // The last character takes four bytes in UTF-8 but two UTF-16 units: 149 + 2 = 151.
    EXPECT_EQ(ECSUtils::GetBuffer<StringChar>(e).Length(), 151);
    EXPECT_EQ(ECSUtils::GetString(e), longText);
}

TEST_F(ECSUtilsTest, WalksUseASnapshotAndCollectingEmptiesTheGivenList)
{
    std::vector<Ecs::Entity> made;
    for (int i = 0; i < 4; ++i) made.push_back(ECSUtils::CreateEntity(CarStats{i, 0}));
    std::vector<Ecs::Entity> visited;
    // Each visit adds a matching entity, so a walk over live data might never end; the snapshot
    // visits just the four made before it.
    ECSUtils::ForEachEntityWith<CarStats>([&](Ecs::Entity e) {
        visited.push_back(e);
        ECSUtils::RemoveEntity(e);
        ECSUtils::CreateEntity(CarStats{});
    });
    EXPECT_EQ(visited, made);

    // The stale entry is cleared before filling. The four found are the replacements made during
    // the walk, one for each removed entity.
    std::vector<Ecs::Entity> list{Ecs::Entity{42, 1}};
    std::vector<Ecs::Entity>& same = ECSUtils::GetAllEntitiesWith<CarStats>(list);
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_TRUE(ECSUtils::GetAllEntitiesWith<Ids>().empty());
}

TEST_F(ECSUtilsTest, RunTimeAccessAndCloneCopyEveryRecordAndBuffer)
{
    const Reflect::TypeDescription& stats = types->Get<CarStats>();
    const Ecs::Entity e = ECSUtils::CreateEntity(CarStats{5, 2.5});
    ECSUtils::AddString(e, "name");

    Reflect::Value value;
    EXPECT_TRUE(ECSUtils::TryGetComponent(e, stats, value));
    EXPECT_EQ(types->Get<CarStats>().FindDeclaredField("games")->GetValue(value).As<std::int32_t>(), 5);
    // value still holds the boxed CarStats here, and a failed read sets it to null.
    EXPECT_FALSE(ECSUtils::TryGetComponent(e, types->Get<Ids>(), value));
    EXPECT_TRUE(value.IsNull());

    const Ecs::Entity other = ECSUtils::CreateEntity();
    ECSUtils::AddComponentData(other, stats, ECSUtils::GetComponentData(e, stats));
    EXPECT_EQ(ECSUtils::Get<CarStats>(other).coins, 2.5);
    ECSUtils::SetComponentData(other, stats, types->Box(CarStats{8, 0}));
    EXPECT_EQ(ECSUtils::Get<CarStats>(other).games, 8);
    EXPECT_TRUE(ECSUtils::HasComponent(other, stats));

    const Ecs::Entity copy = ECSUtils::Clone(e);
    EXPECT_NE(copy, e);
    EXPECT_EQ(ECSUtils::Get<CarStats>(copy).games, 5);
    EXPECT_EQ(ECSUtils::GetString(copy), "name");
    // Changing the copy's text leaves the source's alone, so the buffer was copied, not shared.
    ECSUtils::ChangeString(copy, "changed");
    EXPECT_EQ(ECSUtils::GetString(e), "name");
    EXPECT_TRUE(ECSUtils::Clone(Ecs::Entity::Null()).IsNull());
}

} // namespace
