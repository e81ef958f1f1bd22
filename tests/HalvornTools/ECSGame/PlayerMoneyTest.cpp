/*
 * Checks how money is added, multiplied, paid and soaked, and how experience turns into levels.
 * Money that is added at once changes the amount directly, while a soaked reward becomes an entity
 * whose process pays it out in chunks as frames run, split and timed by the effect in the scene.
 * The tests therefore need a root first, and an effect before they soak anything. TestMoney and
 * TestLevel hold static switches through which a test sets an extra multiplier or allows several
 * level-ups from one stock of experience.
 */
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/Player/PlayerController.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

namespace {

using HalvornTools::ECSGame::DurableProcess;
using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::Player::Money::CurrencyType;
using HalvornTools::ECSGame::Player::Money::IncomeMultiplier;
using HalvornTools::ECSGame::Player::Money::MoneySoakEffect;
using HalvornTools::ECSGame::Player::Money::MoneySoaking;
using HalvornTools::ECSGame::Player::Money::PlayerMoney;

class PlayerMoneyTest : public Tests::FrameworkFixture {
protected:
    MoneySoakEffect& MakeEffect(int particles)
    {
        auto* object = Engine::GameObject::Create("soak");
        // The particle count has to be set before the effect wakes up, because it is checked on
        // activation: a count of 0 logs an error there.
        object->SetActive(false);
        auto* effect = object->AddComponent<MoneySoakEffect>();
        effect->particlesCount = particles;
        object->SetActive(true);
        return *effect;
    }

    // The credits of a soaked reward, frame by frame, until it is paid out.
    std::vector<double> Soak(double reward, CurrencyType currency = CurrencyType::Soft)
    {
        money().AddMoneySoaked(reward, 1, currency);
        std::vector<double> chunks;
        double before = money().amount();
        // The limit of 200 steps, 10 s in all, ends the loop if a reward never finishes, and the
        // check after it then fails.
        for (int i = 0; i < 200 && money().shouldSoak(); ++i) {
            Run(0.05f, 0.05f);
            // Chunks are read as differences between frames, so a step must stay shorter than the
            // time between two landings, or two chunks would appear as one.
            if (money().amount() != before) chunks.push_back(money().amount() - before);
            before = money().amount();
        }
        EXPECT_FALSE(money().shouldSoak());
        return chunks;
    }
};

TEST_F(PlayerMoneyTest, IncomeWeighsRecentRegularAdditions)
{
    MakeRoot();
    EXPECT_EQ(money().amount(), 0);
    EXPECT_EQ(money().income(), 0);
    money().AddMoney(10, true);
    EXPECT_EQ(level().money(), 10);
    Run(0.1f);
    // One item under a second old weighs 30: 10 × 30 × 60 / 15 / 30.
    EXPECT_DOUBLE_EQ(money().income(), 40);
    EXPECT_DOUBLE_EQ(money().amount(), 10);
    // An addition that is not regular raises the amount but stays out of the income.
    money().AddMoney(5, false);
    // The item is now just over 10 s old and its weight has dropped from 30 to 20, so the income
    // falls from 40 to about 26.67.
    Run(10);
    EXPECT_NEAR(money().income(), 10 * 20 * 60 / 15.0 / 30, 1e-9);
    // At about 31 s of age the item has left the history, and with it the income.
    Run(21);
    EXPECT_TRUE(Tests::TestMoney::currSessionHistory.empty());
    EXPECT_EQ(money().income(), 0);
}

TEST_F(PlayerMoneyTest, HistoryIsSeededFromTheAmountAtEveryInitialisation)
{
    Tests::FixtureRoot& root = MakeRoot();
    money().SetStartMoney(300);
    root.ResetWorld();
    EXPECT_EQ(money().amount(), 0);
    money().SetStartMoney(300);
    // The reset left an amount of 0, so the seeding is run again by hand once the start money is
    // back. It splits the amount into three equal items: 300 gives 100 each.
    money().OnInited();
    ASSERT_EQ(Tests::TestMoney::currSessionHistory.size(), 3u);
    EXPECT_DOUBLE_EQ(Tests::TestMoney::currSessionHistory[2].amount, 100);
    // The income comes from 100 × (30 + 20 + 10) × 60 / 15 / 30 = 800.
    Run(0.1f);
    // Three items of 100 aged 0, 10 and 20 s weigh 30, 20 and 10.
    EXPECT_NEAR(money().income(), 800, 1e-9);
}

TEST_F(PlayerMoneyTest, MultipliersMultiplyUntilTheirProcessFinishes)
{
    MakeRoot();
    // Without a multiplier the factor is 1 and the time left is the largest float, so callers get
    // a usable pair and need no special case.
    const auto none = money().GetIncomeMultiplierDuration();
    EXPECT_EQ(none.first, 1);
    EXPECT_EQ(none.second, std::numeric_limits<float>::max());

    // Live multipliers multiply each other, so 1 is added as 2 × 3 = 6, and the time reported is
    // that of the one ending first. After 1.5 s just the 3 is left and the next 1 adds 3, making
    // 9.
    const Ecs::Entity shorter = money().AddMultiplier(2, 1);
    money().AddMultiplier(3, 10);
    money().AddMoney(1, false);
    EXPECT_DOUBLE_EQ(money().amount(), 6);
    EXPECT_FLOAT_EQ(money().GetIncomeMultiplierDuration().second, 1);
    Run(1.5f);
    money().AddMoney(1, false);
    EXPECT_DOUBLE_EQ(money().amount(), 9);
    EXPECT_FALSE(ECSUtils::Exists(shorter));

    // The additional factor joins the one multiplier still live: 3 × 2 = 6.
    Tests::TestMoney::additional = 2;
    EXPECT_DOUBLE_EQ(money().incomeMultiplier(), 6);
}

TEST_F(PlayerMoneyTest, PaymentsAreNeverRefusedAndReportTheAmountBefore)
{
    MakeRoot();
    money().SetStartMoney(30);
    std::vector<std::tuple<double, double, std::string>> spent;
    Engine::Subscription sub =
        money().onMoneySpent.Subscribe([&](double pay, double before, const std::string& reason) {
            spent.emplace_back(pay, before, reason);
        });
    // 30 - 50 leaves -20: a payment may take the amount below zero, and the event carries the 30
    // from before it.
    money().PayMoney(50, "r");
    EXPECT_DOUBLE_EQ(money().amount(), -20);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0], std::make_tuple(50.0, 30.0, std::string("r")));

    // From a negative amount the debug call goes to 1 and not to -200; from a positive one it
    // multiplies as expected, 3 to 30.
    money().DebugMultiply(10);
    EXPECT_EQ(money().amount(), 1);
    money().SetStartMoney(3);
    money().DebugMultiply(10);
    EXPECT_EQ(money().amount(), 30);
}

TEST_F(PlayerMoneyTest, SoakedRewardsArePaidInRoundedChunks)
{
    MakeRoot();
    MakeEffect(2);
    // Rounding is applied to the running total, so the chunks add up to the reward: half of 5 is
    // 2.5, which rounds to the even 2, and the second chunk brings the rest, 3.
    EXPECT_EQ(Soak(5), (std::vector<double>{2, 3}));
    MakeEffect(7);
    // The running totals 1.43, 2.86, 4.29, 5.71, 7.14, 8.57 and 10 round to 1, 3, 4, 6, 7, 9 and
    // 10, and their differences are the chunks. The newest effect sets the split, though the
    // earlier one is still there.
    EXPECT_EQ(Soak(10), (std::vector<double>{1, 2, 1, 2, 1, 2, 1}));
    MakeEffect(1);
    // A lone chunk of 2.5 also rounds to the even 2, so the half is not paid.
    EXPECT_EQ(Soak(2.5), (std::vector<double>{2}));
    const double before = money().amount();
    EXPECT_TRUE(Soak(100, CurrencyType::Hard).empty());
    EXPECT_EQ(money().amount(), before);
}

TEST_F(PlayerMoneyTest, SoakTimingFollowsTheEffectAndTheBonusFlagTheMultipliers)
{
    MakeRoot();
    MoneySoakEffect& effect = MakeEffect(10);
    EXPECT_FLOAT_EQ(effect.timeBetweenParticlesLaunch, 0.17f);
    money().AddMoneySoaked(100, 1, CurrencyType::Soft);
    const Ecs::Entity soaking = ECSUtils::GetSingleEntity<MoneySoaking>();
    EXPECT_FALSE(ECSUtils::Get<MoneySoaking>(soaking).bonus);
    EXPECT_FLOAT_EQ(ECSUtils::Get<DurableProcess>(soaking).duration, 2);
    // Nothing lands before the explosion (2 s) and the first flight (0.3 s) are over; then one
    // chunk every 0.17 s.
    Run(2.2f);
    EXPECT_EQ(money().amount(), 0);
    // Ten particles split 100 into chunks of 10, so 10 is one landing and 30 is three.
    Run(0.4f);
    EXPECT_EQ(money().amount(), 10);
    Run(0.4f);
    EXPECT_EQ(money().amount(), 30);
    // While two rewards are soaking, shouldSoak throws, yet both are still paid in full: 100 + 1.
    money().AddMoneySoaked(1, 1, CurrencyType::Soft);
    EXPECT_THROW(money().shouldSoak(), std::runtime_error);
    Run(5);
    EXPECT_DOUBLE_EQ(money().amount(), 101);

    // Each chunk is multiplied as it lands; the reward itself is kept unmultiplied.
    Tests::TestMoney::additional = 2;
    money().AddMoneySoaked(100, 1, CurrencyType::Soft);
    const Ecs::Entity doubled = ECSUtils::GetSingleEntity<MoneySoaking>();
    EXPECT_TRUE(ECSUtils::Get<MoneySoaking>(doubled).bonus);
    EXPECT_EQ(ECSUtils::Get<MoneySoaking>(doubled).totalIncome, 100);
    Run(5);
    EXPECT_DOUBLE_EQ(money().amount(), 101 + 200);

    Tests::TestMoney::additional = 1;
    // A factor of 1.001 is too close to 1 to set the bonus flag. The earlier rewards are paid out
    // by now, so the lookup finds a single soaking entity.
    money().AddMultiplier(1.001, 100);
    money().AddMoneySoaked(1, 1, CurrencyType::Soft);
    EXPECT_FALSE(ECSUtils::Get<MoneySoaking>(ECSUtils::GetSingleEntity<MoneySoaking>()).bonus);
}

TEST_F(PlayerMoneyTest, AnEffectWithoutParticlesSoaksInOneChunk)
{
    MakeRoot();
    MakeEffect(0);
    // The error is logged when the effect is made, before any reward is soaked.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "has 0 particles"), 1);
    EXPECT_EQ(Soak(7), (std::vector<double>{7}));
}

TEST_F(PlayerMoneyTest, SoakingWithoutAnEffectFailsClearly)
{
    MakeRoot();
    // The call throws at once, so a scene without an effect does not swallow the reward in
    // silence.
    EXPECT_THROW(money().AddMoneySoaked(5, 1, CurrencyType::Soft), std::logic_error);
}

TEST_F(PlayerMoneyTest, LevelsRiseOnlyWhenAskedAndKeepTheSurplusOnlyWhenMultiple)
{
    MakeRoot();
    EXPECT_EQ(level().level(), 1);
    EXPECT_EQ(level().exp(), 0);
    // Zero and negative experience are ignored, so experience cannot be taken away through AddExp.
    level().AddExp(0);
    level().AddExp(-5);
    EXPECT_EQ(level().exp(), 0);
    level().AddExp(30);
    level().AddExp(30);
    EXPECT_EQ(level().exp(), 60);

    // 99.9 is just short of the 100 a level needs, so the request is refused and the level stays.
    level().AddExp(39.9);
    EXPECT_FALSE(level().ActivateLevelUp(1));
    EXPECT_EQ(level().level(), 1);
    // This makes 150. The level waits for the request however many frames pass, and the 50 above
    // the price are dropped, as multiple is off.
    level().AddExp(50.1);
    EXPECT_TRUE(level().levelupAvailable());
    Run(1);
    EXPECT_EQ(level().level(), 1);
    EXPECT_TRUE(level().ActivateLevelUp(1));
    EXPECT_EQ(level().level(), 2);
    EXPECT_EQ(level().exp(), 0);

    Tests::TestLevel::multiple = true;
    // With multiple on, 350 pays for three levels and leaves 50, which is too little for a fourth.
    level().AddExp(350);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(level().ActivateLevelUp(1));
    EXPECT_FALSE(level().ActivateLevelUp(1));
    EXPECT_EQ(level().level(), 5);
    EXPECT_NEAR(level().exp(), 50, 1e-9);

    level().AddExp(500);
    // One level is added whatever the 5 might suggest, and the experience is untouched: 50 + 500 =
    // 550.
    level().DebugAddLevel(5);
    EXPECT_EQ(level().level(), 6);
    EXPECT_NEAR(level().exp(), 550, 1e-9);
}

} // namespace
