/*
 * Plays whole matches in a real arena scene, with the screens replaced by a recorder so that menu,
 * timer and push requests can be checked as text. Each test first calls Start, which builds the
 * scene, runs one frame and only then fetches the manager. The tests then start matches, kill cars
 * directly through Die and read the outcome from the manager's progress, the recorder, the camera
 * and the signals. The random seed and the balance settings are global, so the fixture sets them
 * up before a test and restores them after it.
 */
#include "game/arena/Game/GameManager.h"

#include "HalvornTools/CoreFixture.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/IGameScreens.h"
#include "game/arena/Installers/ArenaScene.h"
#include "tests/game/arena/Game/RecordingScreens.h"
#include "game/arena/Settings/Settings.h"
#include "game/arena/Signals/GameSignals.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Subscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Roadix;

namespace {

// Binds the screens interface to the fixture's own recorder, held by reference, so the object the
// arena calls is the one the test reads.
class ScreensInstaller final : public Di::Installer {
public:
    explicit ScreensInstaller(RecordingScreens& screens) : screens_(screens) {}
    void InstallBindings(Di::Container& container) override { container.Bind<IGameScreens>().FromInstance(screens_); }

private:
    RecordingScreens& screens_;
};

class GameManagerTest : public Tests::CoreFixture {
protected:
    GameManagerTest()
    {
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        ArenaSeed::Fix(11);
    }
    ~GameManagerTest() override
    {
        // Without this the seed fixed in the constructor would stay in force for tests that run
        // later in the same process.
        ArenaSeed::Fix(std::nullopt);
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }

    // The arena with still cars and no contacts, so that only the test's deaths change the
    // count; the container's start-up runs on the first frame.
    void Start()
    {
        ArenaScene scene = ArenaScene::Create(ArenaScene::Options{.minimalStart = false});
        scene.AddInstaller(std::make_unique<ScreensInstaller>(screens));
        scene.Start();
        container = &scene.context().container();
        camera = &scene.playerCamera();
        Roadix::Settings* settings = &scene.settings();
        // Both switches are set before the first Step, so that not even the start-up frame moves a
        // car or lets two of them touch.
        settings->optimizationSettings->stopAllMotions = true;
        settings->optimizationSettings->disableCollisionEngine = true;
        Step();
        // Fetched after the step, since the start-up runs in that frame.
        manager = GameManager::instance();
        ASSERT_NE(manager, nullptr);
    }

    // The player's car, mortal now and of the given length.
    Car& Player(float length)
    {
        Car* car = manager->playerCar();
        EXPECT_NE(car, nullptr);
        // A new player car can start out immortal, as the countdown test asserts for a timed
        // match, so its protection is cleared before a test kills it.
        car->immortalTime = 0;
        car->maxCarLength = length;
        return *car;
    }

    // The index is a position in the live list, not an Id: each death shifts the cars behind it
    // one place forward.
    Car& Bot(std::size_t index) { return *manager->carsList().at(index); }

    RecordingScreens screens;
    Di::Container* container = nullptr;
    PlayerCamera* camera = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, TheBackgroundGameStartsWithTwentyBotsNumberedInSpawnOrderAndTheMainMenu)
{
    Start();
    ASSERT_EQ(manager->carsList().size(), 20u);
    EXPECT_EQ(manager->playerCar(), nullptr);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(manager->carsList()[i]->Id, i);
        EXPECT_EQ(manager->carsList()[i]->gameObject()->name(), "Car " + std::to_string(i));
        EXPECT_FALSE(manager->carsList()[i]->IsMe());
    }
    // Comparing the whole list also proves that no map, timer or push request came before or after
    // the menu.
    EXPECT_EQ(screens.calls, std::vector<std::string>{"main menu"});
    EXPECT_FALSE(camera->isCarFollow); // wandering
}

TEST_F(GameManagerTest, LossesAreToppedUpOneCarEveryTwoSecondsUpToTwentyCarsWithThePlayer)
{
    Start();
    manager->StartInfinityGame();
    ASSERT_EQ(manager->carsList().size(), 21u);
    ASSERT_NE(manager->playerCar(), nullptr);
    // The background game used ids 0 to 19, so the 21 cars of this match run from 20 to 40.
    EXPECT_EQ(manager->carsList().back()->Id, 40); // a new match continues the numbering
    EXPECT_EQ(camera->TargetCar(), static_cast<ICar*>(manager->playerCar()));
    // Die takes the car off the list at once, so front() is another car on each pass and 21 falls
    // to 18 without a frame.
    for (int i = 0; i < 3; ++i) manager->carsList().front()->Die(nullptr);
    ASSERT_EQ(manager->carsList().size(), 18u);
    // 2.1 s is just past the two-second interval, so each step brings one car: 18, 19, 20. The
    // three further steps show that the count stops there, although the match opened with 21.
    Step(2.1f, 1);
    EXPECT_EQ(manager->carsList().size(), 19u);
    Step(2.1f, 1);
    EXPECT_EQ(manager->carsList().size(), 20u);
    Step(2.1f, 3);
    EXPECT_EQ(manager->carsList().size(), 20u); // 19 bots and the player
}

TEST_F(GameManagerTest, TheFiveTimesStartIsFifteenInBothModesAndTheFlagIsSpent)
{
    Start();
    for (const bool timed : {false, true}) {
        // Set again on each pass because starting a match clears it. The start length of 3 times
        // five gives the 15 expected below.
        manager->isX5Size = true;
        if (timed) manager->StartTimeGame();
        else manager->StartInfinityGame();
        ASSERT_NE(manager->playerCar(), nullptr);
        EXPECT_EQ(manager->playerCar()->CarLength(), 15) << (timed ? "timed" : "endless");
        EXPECT_EQ(manager->progress().CarLength(), 15.0f);
        EXPECT_FALSE(manager->isX5Size);
    }
    // Only the two matches started here are counted; the background game is not.
    EXPECT_EQ(manager->progress().GamesPlayed(), 2);
    manager->StartInfinityGame();
    EXPECT_EQ(manager->playerCar()->CarLength(), 3);
}

TEST_F(GameManagerTest, ADeathSavesTheWholeLengthAndTheContinueStartsAtHalfRaisedToTheStartLength)
{
    Start();
    manager->StartInfinityGame();
    // The fraction is dropped, so 4.7 is saved as 4, both as the session's best and as the first
    // entry in the total.
    Player(4.7f).Die(nullptr);
    EXPECT_EQ(manager->playerCar(), nullptr);
    EXPECT_EQ(manager->progress().CarLength(), 4.0f);
    EXPECT_EQ(manager->progress().MaxInSessionCarLength(), 4.0f);
    EXPECT_EQ(manager->progress().CarLengthTotal(), 4.0f);
    EXPECT_TRUE(screens.Called("last chance"));
    EXPECT_FALSE(camera->isCarFollow); // no killer: the camera wanders

    manager->LastChance();
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(manager->playerCar()->CarLength(), 3); // 2, raised to the start length
    EXPECT_EQ(manager->progress().CarLength(), 2.0f); // the requested value until the next death
    // 3.9 is saved as 3: the session's best keeps the earlier 4, while the total grows to 4 + 3 =
    // 7.
    Player(3.9f).Die(nullptr);
    EXPECT_EQ(manager->progress().CarLength(), 3.0f);
    EXPECT_EQ(manager->progress().MaxInSessionCarLength(), 4.0f);
    EXPECT_EQ(manager->progress().CarLengthTotal(), 7.0f);
}

TEST_F(GameManagerTest, TimedContinuesRestartTheCountdownAtWholeSecondsLeftOrAtTheFullDuration)
{
    Start();
    manager->StartTimeGame();
    EXPECT_EQ(screens.timerShownAt, 360.0f);
    // The recorder does not count down, so the time left is set by hand, before the death. The
    // continue drops the fraction and restarts at 12.
    screens.lastDuration = 12.8f;
    Player(5).Die(nullptr);
    EXPECT_TRUE(screens.Called("timer hidden"));
    manager->LastChanceTimeMode(false);
    EXPECT_EQ(screens.timerShownAt, 12.0f);
    manager->OnTimeGameModeTimeIsUp();
    // True asks for the full duration again, where false above continued from the seconds left.
    manager->LastChanceTimeMode(true);
    EXPECT_EQ(screens.timerShownAt, 360.0f);
}

TEST_F(GameManagerTest, TheCountdownsEndKillsEvenAnImmortalCarAndShowsTimeIsUpNotLastChance)
{
    Start();
    int deaths = 0;
    Engine::Subscription died = container->Resolve<Di::SignalBus>().Listen<PlayerDieSignal>(
        [&](const PlayerDieSignal&) { ++deaths; });
    manager->StartTimeGame();
    ASSERT_TRUE(manager->playerCar()->IsImmortal());
    ASSERT_TRUE(screens.timeIsUp);
    // Cleared so that the checks below see only what the end of the countdown asked for.
    screens.calls.clear();
    screens.timeIsUp();
    EXPECT_EQ(manager->playerCar(), nullptr);
    EXPECT_TRUE(screens.Called("time is up"));
    EXPECT_FALSE(screens.Called("last chance"));
    // The flag is down again after the death, so a later one is not taken for a timeout.
    EXPECT_FALSE(manager->dieFromTimer);
    EXPECT_EQ(deaths, 1);
}

TEST_F(GameManagerTest, KillsMoveTheCameraAndOnlyThePlayersKillsShowALineAndASignal)
{
    Start();
    int kills = 0;
    Engine::Subscription killed = container->Resolve<Di::SignalBus>().Listen<PlayerKillEnemySignal>(
        [&](const PlayerKillEnemySignal&) { ++kills; });
    manager->StartInfinityGame();
    Car& me = Player(5);

    // The player's kill: the line and the signal; the camera stays on the player.
    Bot(0).immortalTime = 0;
    Bot(0).Die(&me);
    EXPECT_TRUE(screens.Called("push 1 1"));
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(camera->TargetCar(), static_cast<ICar*>(&me));

    // A kill between computer cars changes nothing of the player's.
    screens.calls.clear();
    Bot(1).immortalTime = 0;
    // Both indexes refer to the list as it stands before this death. No frame runs after the match
    // starts, so no replacement cars join and shift them.
    Bot(1).Die(&Bot(2));
    EXPECT_FALSE(screens.Called("push 1 1"));
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(camera->TargetCar(), static_cast<ICar*>(&me));

    // Killed by a computer car: the camera follows the killer, then wanders when it dies.
    Car& killer = Bot(3);
    // The killer is kept by reference, because its index would no longer be reliable after further
    // deaths.
    me.Die(&killer);
    EXPECT_EQ(camera->TargetCar(), static_cast<ICar*>(&killer));
    Bot(5).Die(nullptr); // another car's death leaves the camera alone
    EXPECT_EQ(camera->TargetCar(), static_cast<ICar*>(&killer));
    killer.immortalTime = 0;
    killer.Die(nullptr);
    EXPECT_FALSE(camera->isCarFollow);
}

} // namespace
