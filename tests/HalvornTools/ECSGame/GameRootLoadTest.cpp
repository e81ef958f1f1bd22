/*
 * Follows the save file across restarts of the app: written on the first frame, loaded on the next
 * start, and set aside when it can't be read. Restart ends the engine and makes a new root over
 * the same data folder, so the file carries the world from one run to the next. The static count
 * in Tagger survives a restart and, together with firstLaunch, tells a default world from a loaded
 * one. Tests clear the logs before the restart they examine when they count messages.
 */
#include "HalvornTools/Build/BuildModeType.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/IdsController.h"
#include "HalvornTools/ECSGame/Player/PlayerController.h"
#include "platform/engine/Files.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using HalvornTools::BuildModeType;
using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::IdsController;
using HalvornTools::ECSGame::OfflineType;
using HalvornTools::ECSGame::Serialization;
using Tests::FixtureRoot;
using Tests::TestTime;

struct Tag {
    std::int32_t value = 0;
};
// Counts the defaults it built.
struct Tagger : HalvornTools::ECSGame::Controller {
    // Counts over the whole test, not per root: 1 after a restart means the world was loaded, 2
    // means the defaults were built again.
    static inline int defaults = 0;
    void InitDefault() override
    {
        ++defaults;
        ECSUtils::CreateEntity(Tag{42});
    }
};
// Asks the engine to quit from inside a frame, as a window's close does.
struct Quitter : Engine::Behaviour {
    void Update() override { Engine::Runtime::Current().Quit(); }
};

class GameRootLoadTest : public Tests::FrameworkFixture {
protected:
    GameRootLoadTest()
    {
        types->Record<Tag>("T.Tag", Reflect::Kind::ComponentRecord).Field("value", &Tag::value);
        types->Class<Tagger>("T.Tagger").Base<HalvornTools::ECSGame::Controller>();
        Tagger::defaults = 0;
    }

    // Ends the engine (the root and its world with it) and starts the app again.
    FixtureRoot& Restart(const std::function<void(FixtureRoot&)>& beforeAwake = {})
    {
        // Dropped before the runtime restarts, because the object it refers to ends with the old
        // engine.
        rootObject = nullptr;
        RestartRuntime();
        // Leaves only the reports of the start that follows.
        TestTime::reports.clear();
        return MakeRoot(beforeAwake);
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    int LoadErrors() const { return logs.Count(Engine::LogType::Error) + logs.Count(Engine::LogType::Exception); }
};

TEST_F(GameRootLoadTest, FirstStartSavesOnTheFirstFrameAndTheNextStartLoadsIt)
{
    FixtureRoot& first = MakeRoot();
    EXPECT_TRUE(first.firstLaunch());
    EXPECT_FALSE(first.SaveExists());
    EXPECT_EQ(LoadErrors(), 0);
    IdsController& ids = first.Get<IdsController>();
    // Uses up ids 1 to 3. The next start must hand out 4, which shows that the counter was saved
    // with the world.
    for (int i = 0; i < 3; ++i) ids.CreateId();
    money().SetStartMoney(300);
    Run(0.1f);
    ASSERT_TRUE(Exists(Serialization::path()));
    // Saved just before the next income update.
    ECSUtils::Modify<HalvornTools::ECSGame::Player::Money::PlayerMoney>(
        HalvornTools::ECSGame::Player::PlayerController::entity(),
        [](HalvornTools::ECSGame::Player::Money::PlayerMoney& m) { m.remainingToUpdate = 0; });
    // Writes the state changed above. With nothing remaining to the next income update, the first
    // frame after loading performs it at once.
    EXPECT_TRUE(first.Save());

    // 3600 s times 10,000,000 ticks is 36,000,000,000, which does not fit in 32 bits, hence the
    // LL.
    now += 3600LL * 10'000'000; // an hour away
    FixtureRoot& second = Restart();
    EXPECT_FALSE(second.firstLaunch());
    // Still the one from the first start, so the Tag of 42 below came from the file.
    EXPECT_EQ(Tagger::defaults, 1);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<Tag>().value, 42);
    EXPECT_EQ(second.Get<IdsController>().CreateId().id, 4);
    ASSERT_EQ(TestTime::reports.size(), 1u);
    EXPECT_EQ(TestTime::reports[0].second, OfflineType::AppClosed);
    EXPECT_NEAR(TestTime::reports[0].first, 3600, 0.5);
    // The history is seeded from the loaded amount: 100 weighing 30, 20 and 10.
    Run(0.1f);
    EXPECT_NEAR(money().income(), 800, 1e-6);
    EXPECT_EQ(LoadErrors(), 0);
}

TEST_F(GameRootLoadTest, AFileTheReaderRejectsIsKeptAsideAndTheDefaultWorldBuilt)
{
    // No save has been made yet in this test, so the folder has to be created before a file can be
    // put there.
    std::filesystem::create_directories(Engine::Files::persistentDataPath());
    std::ofstream(Serialization::path(), std::ios::binary) << "not a world save at all";
    FixtureRoot& root = MakeRoot();
    EXPECT_TRUE(root.firstLaunch());
    // A file refused from the start is not counted as a failing migration. The flag is set in the
    // two tests below, where a save is recognised but can't be rebound or read to its end.
    EXPECT_FALSE(Serialization::migrationFailing);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "SaveWorld.broken.dat"), 1);
    EXPECT_TRUE(Exists(Serialization::brokenPath()));
    // The bad file is moved and not copied, which frees the normal path for the next save.
    EXPECT_FALSE(Exists(Serialization::path()));
    // The next save writes a fresh file and leaves the broken one alone.
    Run(0.1f);
    EXPECT_TRUE(Exists(Serialization::path()));
    EXPECT_TRUE(Exists(Serialization::brokenPath()));
}

TEST_F(GameRootLoadTest, ASaveThatDoesNotRebindIsLoggedOnceAndKeptAside)
{
    MakeRoot();
    Run(0.1f);
    // The next build keeps the record's name but its field holds another kind of value.
    struct Renamed {
        double value = 0;
        bool flag = false;
    };
    auto other = std::make_unique<Reflect::Registry>("Other");
    HalvornTools::ECSGame::RegisterECSGameTypes(*other);
    // Keeps the names T.Tag and value but binds them to a bool, while the save holds a 32-bit
    // integer, so the stored value has no matching field.
    other->Record<Renamed>("T.Tag", Reflect::Kind::ComponentRecord).Field("value", &Renamed::flag);
    other->Class<Tests::TestMoney>("Tests.TestMoney").Base<HalvornTools::ECSGame::Player::Money::PlayerMoneyController>();
    other->Class<Tests::TestLevel>("Tests.TestLevel").Base<HalvornTools::ECSGame::Player::Level::PlayerLevelController>();
    other->Class<Tests::TestTime>("Tests.TestTime").Base<HalvornTools::ECSGame::GameTimeController>();
    HalvornTools::ECSGame::RegisterECSGameControllers(*other);
    // The next root takes its types from here, so this has to be set before Restart.
    FixtureRoot::registry = other.get();
    logs.Clear();
    FixtureRoot& root = Restart();
    EXPECT_TRUE(root.firstLaunch());
    EXPECT_TRUE(Serialization::migrationFailing);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "save is invaid, UnversionedToVersioned failed"), 1);
    EXPECT_TRUE(Exists(Serialization::brokenPath()));
    // The default world replaced whatever the rebind had made.
    EXPECT_EQ(ECSUtils::GetAllEntitiesWith<HalvornTools::ECSGame::Player::IsPlayer>().size(), 1u);
    // The registry belongs to this test and is destroyed at its end, so the root built on it has
    // to go first.
    TearDownRoot();
}

TEST_F(GameRootLoadTest, AnErrorWhileReadingIsLoggedWithWhereAndKeptAside)
{
    MakeRoot();
    Run(0.1f);
    auto bytes = Engine::Files::ReadAllBytes(Serialization::path());
    // Half a file still starts like a real save, so reading begins normally and fails partway,
    // unlike the text file above that is refused at once.
    bytes.resize(bytes.size() / 2);
    Engine::Files::WriteAllBytes(Serialization::path(), bytes);
    logs.Clear();
    FixtureRoot& root = Restart();
    EXPECT_TRUE(root.firstLaunch());
    EXPECT_TRUE(Serialization::migrationFailing);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, " at "), 1);
    EXPECT_TRUE(Exists(Serialization::brokenPath()));
}

TEST_F(GameRootLoadTest, DevelopBuildsMayLeaveTheSaveUnread)
{
    MakeRoot();
    Run(0.1f);
    UseBuildMode(BuildModeType::Develop);
    FixtureRoot& root = Restart([](FixtureRoot& r) { r.loadOnAwakeInDebug = false; });
    EXPECT_TRUE(root.firstLaunch());
    // One default world for each start, although a good save was there to load.
    EXPECT_EQ(Tagger::defaults, 2);
    // The file was skipped, not rejected, so nothing is set aside.
    EXPECT_FALSE(Exists(Serialization::brokenPath()));
}

TEST_F(GameRootLoadTest, AQuitInTheMiddleOfAFrameLeavesAWholeSave)
{
    MakeRoot();
    Run(0.1f);
    // Set after the first frame has already saved, so 77 can reach the file only through a later
    // save.
    money().SetStartMoney(77);
    Engine::GameObject::Create("quitter")->AddComponent<Quitter>();
    Run(0.1f);
    // Confirms that the quit really happened inside the frame. Otherwise the restart below would
    // prove nothing about it.
    ASSERT_TRUE(runtime().hasQuit());
    Restart();
    EXPECT_EQ(money().amount(), 77);
    EXPECT_EQ(LoadErrors(), 0);
}

TEST_F(GameRootLoadTest, AFailedSaveIsLoggedAndNeverLeavesTheHook)
{
    FixtureRoot& root = MakeRoot();
    // The data folder's place is taken by a file: nothing can be written there.
    const auto blocked = temp / "blocked";
    std::ofstream(blocked) << "x";
    // A folder can't be created beneath a regular file, so each write from here on fails. The root
    // started before this, with the normal folder.
    Engine::Files::SetPersistentDataPath(blocked / "data");
    logs.Clear();
    EXPECT_NO_THROW(Run(0.1f));
    EXPECT_NO_THROW(runtime().SetApplicationPaused(true));
    EXPECT_FALSE(root.Save());
    // The first frame, the move to the background and the direct call each try to save, and
    // failures are reported as errors and not as exceptions.
    EXPECT_GE(logs.Count(Engine::LogType::Error), 2);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

} // namespace
