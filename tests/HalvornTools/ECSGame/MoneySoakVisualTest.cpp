/*
 * Plays a soaked reward on a canvas and checks the coins against the money they stand for: first a
 * burst, then one flight after another to the counter. The moments checked follow from ten coins,
 * a 2 s burst, a 0.3 s flight and 0.17 s between launches, so coin n lands at 2.3 + 0.17 × (n - 1)
 * seconds. Changing the number of coins or the step moves these moments.
 */
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::ECSGame::Player::Money::CurrencyType;
using HalvornTools::ECSGame::Player::Money::MoneySoakEffect;
using HalvornTools::ECSGame::Player::Money::PlayerMoneyView;

// The money counter, counting the coins that reach it.
class CountingMoneyView : public PlayerMoneyView {
public:
    int bumps = 0;
    // Counts first and then calls the base, so the real reaction of the counter still runs.
    void Bump() override
    {
        ++bumps;
        PlayerMoneyView::Bump();
    }
};

class MoneySoakVisualTest : public Tests::FrameworkFixture {
protected:
    void SetUpScene()
    {
        MakeRoot();
        Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("UI", Engine::Vector2(1280, 720));
        auto* counterObject = Engine::UI::DefaultControls::CreateUIObject("Counter", canvas->transform());
        counterObject->transform()->SetLocalPosition(Engine::Vector3(500, 300, 0));
        counter = counterObject->AddComponent<CountingMoneyView>();
        counter->money = Engine::Ref<Engine::UI::Text>(
            Engine::UI::DefaultControls::CreateText("Money", counterObject->transform(), "", 20, Engine::Color::white));
        // The effect is given the canvas and the number of coins but not the counter; the coins
        // are expected to find their target all the same.
        effect = MoneySoakEffect::CreateInScene(canvas->transform(), 10);
    }

    CountingMoneyView* counter = nullptr;
    MoneySoakEffect* effect = nullptr;
};

TEST_F(MoneySoakVisualTest, CoinsBurstThenFlyToTheCounterBumpingItAsTheMoneyArrives)
{
    SetUpScene();
    money().AddMoneySoaked(100, 1, CurrencyType::Soft);
    const float dt = 1.0f / 60;
    Run(0.1f, dt);
    ASSERT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->parent->transform()->childCount(), 10);
    Run(1.0f, dt);
    // Mid-burst the coins have left the middle.
    const Engine::Vector3 spread = effect->parent->transform()->GetChild(0)->localPosition();
    EXPECT_GT(spread.magnitude(), 20.0f);
    EXPECT_EQ(counter->bumps, 0);

    Run(1.1f, dt); // 2.2 s: still bursting
    EXPECT_EQ(counter->bumps, 0);
    // The first coin lands at 2.3 s and the second at 2.47 s, so 2.4 s falls between them and
    // exactly one bump is expected.
    Run(0.2f, dt); // 2.4 s: the first coin has landed, with the first chunk of money
    EXPECT_EQ(counter->bumps, 1);
    EXPECT_GT(money().amount(), 0);
    Run(1.6f, dt); // 4 s: every coin has landed after 3.83 s
    EXPECT_EQ(counter->bumps, 10);
    EXPECT_DOUBLE_EQ(money().amount(), 100);
    Run(0.1f, dt);
    EXPECT_FALSE(effect->isPlaying());
    // Child 9 is the last of the ten coins. It must end at the counter's own local position, which
    // works as both are measured from the middle of the canvas.
    const Engine::Vector3 landed = effect->parent->transform()->GetChild(9)->localPosition();
    EXPECT_NEAR(landed.x, 500, 1.0f);
    EXPECT_NEAR(landed.y, 300, 1.0f);
}

TEST_F(MoneySoakVisualTest, AHardRewardFliesItsCoinsButAddsNoMoney)
{
    SetUpScene();
    money().AddMoneySoaked(100, 1, CurrencyType::Hard);
    // The last coin lands at 3.83 s, so 4.2 s covers the whole effect.
    Run(4.2f, 1.0f / 60);
    EXPECT_EQ(counter->bumps, 10);
    EXPECT_EQ(money().amount(), 0);
    EXPECT_FALSE(effect->isPlaying());
}

} // namespace
