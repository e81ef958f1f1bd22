#include "HudFixture.h"

#include "game/arena/Bonus/BonusCoin.h"
#include "game/meta/Hud/HudArt.h"
#include "platform/engine/ui/DefaultControls.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;

class UIInGamePushManagerTest : public Tests::HudFixture {
protected:
    UIInGamePushManager& Line() const
    {
        return *ui->transform()->Find("SafeArea/CoreGameUI/InGamePush")->gameObject()->GetComponent<UIInGamePushManager>();
    }
    bool Shown() const { return Line().gameObject()->activeInHierarchy(); }
    std::string Text() const { return Line().text->text; }
    // A resting coin of the arena, touched by the car's magnet.
    void TouchCoin(Car& car)
    {
        BonusBase* coin = RestingBonus(BonusType::Coin);
        ASSERT_NE(coin, nullptr);
        coin->Interact(&car);
    }
    void Kill(Car& bot)
    {
        bot.immortalTime = 0;
        bot.Die(manager->playerCar());
    }
};

TEST_F(UIInGamePushManagerTest, TheCoinAndTheKillLinesShowTheirCountAndIconForTwoSeconds)
{
    StartMatch();
    EXPECT_FALSE(Shown());
    struct Case {
        const char* what;
        std::string text;
        std::shared_ptr<Engine::UI::Sprite> icon;
    };
    const Case cases[] = {{"coin", "+2 coins", HudArt::Coin()}, {"kill", "+1 kill", HudArt::Kill()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.icon == HudArt::Coin()) TouchCoin(*manager->playerCar());
        else Kill(*Bots().front());
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Line().icon->sprite, c.icon);
        Step(0.1f, 19);
        EXPECT_TRUE(Shown());
        Step(0.1f, 2);
        EXPECT_FALSE(Shown());
    }
    // A computer car's coin and kill show nothing.
    TouchCoin(*Bots().front());
    Car* victim = Bots()[1];
    victim->immortalTime = 0;
    victim->Die(Bots().front());
    Frame();
    EXPECT_FALSE(Shown());
}

// A coin within the kill's 2 s takes over the line, which goes when the kill's time ends; the
// next line after that has its own full 2 s.
TEST_F(UIInGamePushManagerTest, ACoinAfterAKillReplacesTheLineAndGoesWithTheKillsTime)
{
    StartMatch();
    Kill(*Bots().front());
    Step(0.1f, 10);
    TouchCoin(*manager->playerCar());
    EXPECT_EQ(Text(), "+2 coins");
    EXPECT_EQ(Line().icon->sprite, HudArt::Coin());
    Step(0.1f, 9);
    EXPECT_TRUE(Shown());
    Step(0.1f, 2);
    EXPECT_FALSE(Shown());

    Step(0.1f, 5);
    UIInGamePushManager::PlayerKilledCar();
    EXPECT_EQ(Text(), "+1 kill");
    Step(0.1f, 19);
    EXPECT_TRUE(Shown()); // not ended by the coin's earlier 2 s
    Step(0.1f, 2);
    EXPECT_FALSE(Shown());
}

TEST_F(UIInGamePushManagerTest, UnequalListsAreReportedAndUnknownEntriesShowNothing)
{
    StartMatch();
    UIInGamePushManager::Show(2, 1);
    UIInGamePushManager::Show(-1, 1);
    EXPECT_FALSE(Shown());

    Engine::GameObject* other = Engine::UI::DefaultControls::CreateUIObject("OtherPush", root());
    auto* push = other->AddComponent<UIInGamePushManager>();
    push->icons = {HudArt::Coin()};
    push->notifications = {"coins", "kill"};
    Frame();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "amount of icons and notifications should be same"), 1);
    EXPECT_FALSE(other->activeSelf());
    // The newest manager is the one the lines go to; its missing icon keeps entry 1 away.
    UIInGamePushManager::PlayerKilledCar();
    EXPECT_FALSE(other->activeSelf());
    UIInGamePushManager::PlayerCatchedCoin(2);
    EXPECT_TRUE(other->activeSelf());
}

} // namespace
