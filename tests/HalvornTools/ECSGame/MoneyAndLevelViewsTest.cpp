/*
 * Checks the on-screen counters for money, income, the income multiplier and the player level
 * against the controllers they read. Each test makes a root, puts a view on a new object, gives it
 * labels by hand, changes a controller and then steps frames, since the views follow the
 * controllers frame by frame. Counts of frames matter here: at 60 per second, 6 frames are a tenth
 * of a second and 120 are two seconds.
 */
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelView.h"
#include "HalvornTools/ECSGame/Player/Money/HardCurrencyView.h"
#include "HalvornTools/ECSGame/Player/Money/IncomeMultiplierView.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyView.h"
#include "HalvornTools/interface/Window.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using HalvornTools::ECSGame::Player::Level::PlayerLevelView;
using HalvornTools::ECSGame::Player::Money::HardCurrencyView;
using HalvornTools::ECSGame::Player::Money::IncomeMultiplierView;
using HalvornTools::ECSGame::Player::Money::PlayerCurrencyView;
using HalvornTools::ECSGame::Player::Money::PlayerMoneyView;

// The base counter with its own real value, so its counting can be watched alone.
class FixedCurrencyView : public PlayerCurrencyView {
public:
    double real = 0;
    double realValue() const override { return real; }
};

class MoneyAndLevelViewsTest : public Tests::FrameworkFixture {
protected:
    static Engine::UI::Text* Label(const char* name)
    {
        return Engine::UI::DefaultControls::CreateText(name, nullptr, "", 20, Engine::Color::white);
    }

    // Works for views that have a money label. The label is assigned after the component is added,
    // so it is in place before the first frame that is stepped, but not while the component is
    // being added.
    template <class View> View& MakeView()
    {
        auto* object = Engine::GameObject::Create("view");
        auto* view = object->AddComponent<View>();
        view->money = Engine::Ref<Engine::UI::Text>(Label("money"));
        return *view;
    }

    // Frames at 60 per second, the root's time moving with them.
    void Frames(int count)
    {
        // One Run per frame keeps the number of steps equal to count, which the tests on single
        // frames rely on.
        for (int i = 0; i < count; ++i) Run(1.0f / 60, 1.0f / 60);
    }
};

TEST_F(MoneyAndLevelViewsTest, TheCounterRisesWithinATenthOfASecondAndFallsBySixthsWithoutSnapping)
{
    MakeRoot();
    auto& base = MakeView<FixedCurrencyView>();
    auto& view = MakeView<PlayerMoneyView>();
    EXPECT_EQ(PlayerMoneyView::instance(), &view);
    EXPECT_EQ(PlayerCurrencyView::instance(), static_cast<PlayerCurrencyView*>(&view)); // the last one made
    base.real = 100;
    money().AddMoney(100, false);
    // A rise takes 6 frames at this rate, so after 5 the counter is still short of 100 and the
    // next one lands on it exactly.
    Frames(5);
    EXPECT_LT(view.shownValue, 100);
    Frames(1);
    EXPECT_DOUBLE_EQ(view.shownValue, 100);
    EXPECT_EQ(view.money->text, "$100");
    EXPECT_EQ(base.money->text, "100");

    // Going down, a frame takes away a sixth of the distance left: 100 becomes 83.33, then 69.44.
    // The value nears 0 without reaching it.
    money().PayMoney(100);
    Frames(1);
    EXPECT_NEAR(view.shownValue, 100 * 5.0 / 6, 1e-3);
    Frames(1);
    EXPECT_NEAR(view.shownValue, 100 * 25.0 / 36, 1e-3);
    // This makes 29 frames of falling, with about 0.51 left; the 30th leaves about 0.42, so the
    // text rounds to 0 while the value itself stays above it.
    Frames(27);
    EXPECT_GT(view.shownValue, 0.0);
    Frames(1); // below one half after 30 frames
    EXPECT_EQ(view.money->text, "$0");
    EXPECT_GT(view.shownValue, 0.0);

    money().AddMoney(25000, false);
    Frames(10);
    EXPECT_EQ(view.money->text, "$25K");
}

TEST_F(MoneyAndLevelViewsTest, IncomeIsCountedPerMinuteAndAHardCounterStaysStill)
{
    MakeRoot();
    auto& view = MakeView<PlayerMoneyView>();
    view.income = Engine::Ref<Engine::UI::Text>(Label("income"));
    // Show writes the labels at once, with no frame in between, and takes the income as a figure
    // per minute.
    view.Show(5, 12);
    EXPECT_EQ(view.money->text, "$5");
    EXPECT_EQ(view.income->text, "+$12 /min");
    auto& hard = MakeView<HardCurrencyView>();
    Frames(10);
    EXPECT_EQ(hard.shownValue, 0);
    EXPECT_EQ(hard.money->text, "0");
}

TEST_F(MoneyAndLevelViewsTest, TheMultiplierViewShowsALiveMultiplierAndItsTimeLeft)
{
    MakeRoot();
    auto* object = Engine::GameObject::Create("multiplier");
    auto* view = object->AddComponent<IncomeMultiplierView>();
    auto* parent = Engine::GameObject::Create("active");
    view->activeParent = Engine::Ref<Engine::GameObject>(parent);
    view->multiplierLabel = Engine::Ref<Engine::UI::Text>(Label("x"));
    view->remainingTime = Engine::Ref<Engine::UI::Text>(Label("left"));
    // The parent object starts active, so this first run shows that the view itself hides it when
    // no multiplier is live.
    Run(0.1f);
    EXPECT_FALSE(parent->activeSelf());
    // After the short run between 89.95 and 90.05 s are left, which reads as 60 + 30 s.
    money().AddMultiplier(2, 90.05f);
    Run(0.1f);
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(view->multiplierLabel->text, "x2");
    EXPECT_EQ(view->remainingTime->text, "(1 m 30 s)");
    Run(91);
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_EQ(view->multiplierLabel->text, "x2"); // left as it was
}

TEST_F(MoneyAndLevelViewsTest, TheLevelViewFormatsTheLevelShowsProgressAndPressesItselfWhenAsked)
{
    MakeRoot();
    auto* object = Engine::GameObject::Create("level");
    auto* view = object->AddComponent<PlayerLevelView>();
    view->level = Engine::Ref<Engine::UI::Text>(Label("level"));
    view->levelFormat = "Level {0}";
    view->exp = Engine::Ref<Engine::UI::Slider>(Engine::UI::DefaultControls::CreateSlider("exp", nullptr));
    auto* levelup = Engine::GameObject::Create("levelup");
    view->levelupParent = Engine::Ref<Engine::GameObject>(levelup);
    // The level starts at 1, so two added levels give 3.
    level().DebugAddLevel(1);
    level().DebugAddLevel(1);
    level().AddExp(25); // of 100 for the next level
    Frames(1);
    EXPECT_EQ(view->level->text, "Level 3");
    EXPECT_FLOAT_EQ(view->exp->value(), 0.25f);
    EXPECT_FALSE(levelup->activeSelf());

    // Pressed 2 s after it becomes available, with every window closed first; again 2 s later.
    Tests::TestLevel::multiple = true;
    view->autopressAfterSec = 2;
    // With the 25 from before this makes 200, enough for two levels at 100 each, so the press has
    // to come twice.
    level().AddExp(175);
    Frames(1);
    EXPECT_TRUE(levelup->activeSelf());
    // Together with the frame before, 111 frames have passed, still under the 120 that make 2 s;
    // 15 more go past it. The following 125 cover the second wait in the same way.
    Frames(110);
    EXPECT_EQ(level().level(), 3);
    Frames(15);
    EXPECT_EQ(level().level(), 4);
    Frames(125);
    EXPECT_EQ(level().level(), 5);
    // Both levels are spent and no experience is left over, so the next frame hides the level-up
    // object and refreshes the label.
    Frames(1);
    EXPECT_FALSE(levelup->activeSelf());
    EXPECT_EQ(view->level->text, "Level 5");
}

} // namespace
