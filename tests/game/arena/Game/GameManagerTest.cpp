#include "game/arena/Game/GameManager.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/Settings.h"

#include "HalvornTools/CoreFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <string>

using namespace Roadix;

namespace {

class GameManagerTest : public Tests::CoreFixture {
protected:
    GameManagerTest()
    {
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Engine::Random::Shared().SetSeed(11);
    }
    ~GameManagerTest() override { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }

    // The arena with still cars and no contacts, so that only the test's kills change the
    // count; the container's start-up runs on the first frame.
    void Start()
    {
        CreateArenaScene();
        Roadix::Settings* settings = Roadix::Settings::instance().Get();
        settings->optimizationSettings->stopAllMotions = true;
        settings->optimizationSettings->disableCollisionEngine = true;
        Step();
    }

    GameManager& Manager()
    {
        GameManager* manager = GameManager::instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

TEST_F(GameManagerTest, TheBackgroundGameStartsWithTwentyBotsNumberedInSpawnOrder)
{
    Start();
    GameManager& manager = Manager();
    ASSERT_EQ(manager.carsList().size(), 20u);
    EXPECT_EQ(manager.playerCar(), nullptr);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(manager.carsList()[i]->Id, i);
        EXPECT_EQ(manager.carsList()[i]->gameObject()->name(), "Car " + std::to_string(i));
        EXPECT_FALSE(manager.carsList()[i]->IsMe());
    }
}

TEST_F(GameManagerTest, LossesAreToppedUpOneCarEveryTwoSecondsUpToTwentyCarsWithThePlayer)
{
    Start();
    GameManager& manager = Manager();
    manager.StartGame(false);
    ASSERT_EQ(manager.carsList().size(), 21u);
    ASSERT_NE(manager.playerCar(), nullptr);
    EXPECT_EQ(manager.carsList().back()->Id, 40); // a new match continues the numbering
    for (int i = 0; i < 3; ++i) manager.carsList().front()->Die(nullptr);
    ASSERT_EQ(manager.carsList().size(), 18u);
    Step(2.1f, 1);
    EXPECT_EQ(manager.carsList().size(), 19u);
    Step(2.1f, 1);
    EXPECT_EQ(manager.carsList().size(), 20u);
    Step(2.1f, 3);
    EXPECT_EQ(manager.carsList().size(), 20u); // 19 bots and the player
}

TEST_F(GameManagerTest, TheFiveTimesStartIsFifteenAndADeathSavesTheWholeLength)
{
    Start();
    GameManager& manager = Manager();
    manager.StartGame(true);
    ASSERT_NE(manager.playerCar(), nullptr);
    EXPECT_EQ(manager.playerCar()->CarLength(), 15);
    EXPECT_FALSE(manager.isX5Size);
    manager.playerCar()->Die(nullptr);
    EXPECT_EQ(manager.playerCar(), nullptr);
    EXPECT_EQ(manager.record().CarLength, 15);
    EXPECT_EQ(manager.record().MaxInSessionCarLength, 15);
    EXPECT_EQ(manager.record().GamesPlayed, 1);
}

} // namespace
