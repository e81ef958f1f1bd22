/*
 * Tests upgrades and unlocks from the controller's rules up to the views that show them. The test
 * controllers replace prices, limits and ads with static knobs, which the fixture resets before it
 * builds the root. Tests change a knob or the money balance, then either call the controller
 * directly or step a frame and read the labels, active objects and buttons of a view. A view
 * reaches its controller through Controller::Get, so the root has to exist first.
 */
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/Upgradable/QualityUpgradableView.h"
#include "HalvornTools/ECSGame/Upgradable/UnlockController.h"
#include "HalvornTools/ECSGame/Upgradable/UnlockView.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableController.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradeBestAvailableButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace HalvornTools::ECSGame::Upgradable;
using HalvornTools::ECSGame::ECSUtils;

// A game's upgrades with knobs: price per entity (-1 free), maximum, steps per level.
struct TestUpgrades : QualityUpgradableController {
    static inline std::map<std::uint32_t, double> prices;
    static inline int maxLevel = -1;
    static inline int perLevel = 1;
    static inline bool ads = false;
    double GetPrice(Ecs::Entity e) override
    {
        auto it = prices.find(e.index);
        // An entity without an entry costs -1, so a test lists just the entities that should cost
        // something.
        return it == prices.end() ? -1 : it->second;
    }
    int GetMaxLevel(Ecs::Entity) override { return maxLevel; }
    int GetQualityPerLevel(Ecs::Entity) override { return perLevel; }
    bool AdsWhenNoMoney() const override { return ads; }
};

struct TestUnlocks : UnlockController {
    static inline double price = 50;
    // With this answer fixed, the outcome in the tests depends on the lock and on the money.
    bool GetAvailablePrivate(Ecs::Entity) override { return true; }
    double GetPrice(Ecs::Entity) override { return price; }
};

class TestUpgradeView : public QualityUpgradableView {
public:
    Ecs::Entity target;
    Ecs::Entity entity() const override { return target; }
    // Looked up on each call, so the view holds no reference to a controller of an earlier root.
    QualityUpgradableController& controller() const override
    {
        return HalvornTools::ECSGame::Controller::Get<TestUpgrades>();
    }
};

class TestUnlockView : public UnlockView {
public:
    Ecs::Entity target;
    Ecs::Entity entity() const override { return target; }
    UnlockController& controller() const override { return HalvornTools::ECSGame::Controller::Get<TestUnlocks>(); }
};

class TestBestButton : public UpgradeBestAvailableButton {
public:
    std::vector<Ecs::Entity> entities;
    std::vector<Ecs::Entity> pressed;
    // Hands over the test's own list in place of a search, so the candidates and their order are
    // known.
    std::vector<Ecs::Entity> GetAvailableEntities(UpgradableController&) override { return entities; }
    // Records the choice without upgrading, so a press leaves money and quality as they were.
    void OnUpgradePressed(UpgradableController*, Ecs::Entity e) override { pressed.push_back(e); }
};

class UpgradableTest : public Tests::FrameworkFixture {
protected:
    UpgradableTest()
    {
        // Both controllers are described before MakeRoot(), because the root discovers its
        // controllers from these descriptions.
        types->Class<TestUpgrades>("Tests.TestUpgrades").Base<QualityUpgradableController>();
        types->Class<TestUnlocks>("Tests.TestUnlocks").Base<UnlockController>();
        // The knobs are static and outlive a test; without this reset, prices keyed by entity
        // index could apply to another test's entities.
        TestUpgrades::prices.clear();
        TestUpgrades::maxLevel = -1;
        TestUpgrades::perLevel = 1;
        TestUpgrades::ads = false;
        TestUnlocks::price = 50;
        MakeRoot();
    }

    // Quality counts the steps made inside the current level, so it starts again at 0 when a level
    // fills up.
    static Ecs::Entity Upgradable(int quality, int level)
    {
        return ECSUtils::CreateEntity(QualityUpgradable{quality, level});
    }
    static TestUpgrades& upgrades() { return HalvornTools::ECSGame::Controller::Get<TestUpgrades>(); }
    static TestUnlocks& unlocks() { return HalvornTools::ECSGame::Controller::Get<TestUnlocks>(); }
    void SetMoney(double amount)
    {
        // Paying out the whole balance first makes this set the amount, whatever the test had
        // before.
        money().PayMoney(money().amount());
        money().AddMoney(amount, false);
    }
    static Engine::Ref<Engine::GameObject> Object(const char* name)
    {
        return Engine::Ref<Engine::GameObject>(Engine::GameObject::Create(name));
    }
};

TEST_F(UpgradableTest, QualityStepsFillALevelAndTheMaximumCaps)
{
    TestUpgrades::perLevel = 3;
    const Ecs::Entity e = Upgradable(0, 2);
    // The total is level × steps per level + quality: 2 × 3 + 0 = 6 at the start.
    std::vector<int> totals{upgrades().GetTotalQuality(e)};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(upgrades().Upgrade(e));
        totals.push_back(upgrades().GetTotalQuality(e));
    }
    EXPECT_EQ(totals, (std::vector<int>{6, 7, 8, 9}));
    // The third step fills the level: quality wraps from 2 to 0 and level 2 becomes 3, so the
    // total still grows by one, from 8 to 9.
    EXPECT_EQ(upgrades().GetData(e).quality, 0);
    EXPECT_EQ(upgrades().GetLevel(e), 3);

    TestUpgrades::perLevel = 1;
    TestUpgrades::maxLevel = 5;
    const Ecs::Entity top = Upgradable(0, 5);
    // Level 5 has reached the maximum of 5, so an upgrade is refused even though it would be free.
    EXPECT_FALSE(upgrades().GetAvailable(top));
    EXPECT_FALSE(upgrades().Upgrade(top));
    // A null entity is answered with false, not with an error.
    EXPECT_FALSE(upgrades().GetAvailable(Ecs::Entity::Null()));
    // A maximum of -1 means no limit, so even level 500 can go on.
    TestUpgrades::maxLevel = -1;
    EXPECT_TRUE(upgrades().GetAvailable(Upgradable(0, 500)));
}

TEST_F(UpgradableTest, PricesAreCheckedAndPaidUnlessFreeOrPaidByAnAd)
{
    // No price is listed for this entity, so GetPrice gives -1 and the upgrade is free.
    const Ecs::Entity free = Upgradable(0, 0);
    ASSERT_TRUE(upgrades().Upgrade(free)); // no money needed, none paid
    EXPECT_EQ(money().amount(), 0);

    const Ecs::Entity dear = Upgradable(0, 0);
    TestUpgrades::prices[dear.index] = 100;
    SetMoney(80);
    EXPECT_FALSE(upgrades().GetAvailable(dear));
    EXPECT_FALSE(upgrades().Upgrade(dear));
    TestUpgrades::ads = true; // the ad pays: available and not charged
    EXPECT_TRUE(upgrades().GetAvailable(dear));
    EXPECT_TRUE(upgrades().Upgrade(dear));
    EXPECT_EQ(money().amount(), 80);
    TestUpgrades::ads = false;
    SetMoney(150);
    EXPECT_TRUE(upgrades().Upgrade(dear));
    // With ads off again the price is charged: 150 - 100 = 50.
    EXPECT_EQ(money().amount(), 50);

    // This entity is free and has no maximum, so the lock alone makes the answer false.
    ECSUtils::Add(free, Locked{});
    EXPECT_FALSE(upgrades().GetAvailable(free)); // a locked entity is never upgradable
}

TEST_F(UpgradableTest, TheViewShowsLevelsPriceAndWhatIsPossible)
{
    TestUpgrades::maxLevel = 5;
    TestUpgrades::perLevel = 4;
    const Ecs::Entity e = Upgradable(1, 2);
    TestUpgrades::prices[e.index] = 100;
    SetMoney(80);
    auto* object = Engine::GameObject::Create("view");
    // The object stays inactive while its fields are filled in, so the view does not start up
    // without its target and labels.
    object->SetActive(false);
    auto* view = object->AddComponent<TestUpgradeView>();
    view->target = e;
    auto text = [](const char* name) {
        return Engine::Ref<Engine::UI::Text>(Engine::UI::DefaultControls::CreateText(name, nullptr, "", 20, Engine::Color::white));
    };
    view->level = text("level");
    view->quality = text("quality");
    view->totalQuality = text("total");
    view->price = text("price");
    view->levelShownWithMax = true;
    view->maxLevelParent = Object("max");
    view->notMaxLevelParent = Object("notMax");
    view->noMoneyParent = Object("noMoney");
    view->enoughMoneyParent = Object("enough");
    view->availableParent = Object("available");
    view->upgradeButton = Engine::Ref<Engine::UI::Button>(Engine::UI::DefaultControls::CreateButton("up", nullptr, "Up"));
    object->SetActive(true);
    Step();
    // Level 2 of 5 and step 1 of 4; the total is 2 × 4 + 1 = 9 out of 5 × 4 = 20.
    EXPECT_EQ(view->level->text, "2/5");
    EXPECT_EQ(view->quality->text, "1/4");
    EXPECT_EQ(view->totalQuality->text, "9/20");
    EXPECT_EQ(view->price->text, "$100");
    // 80 is less than the price of 100, so the shortage is shown and the button is blocked.
    EXPECT_TRUE(view->noMoneyParent->activeSelf());
    EXPECT_FALSE(view->availableParent->activeSelf());
    EXPECT_FALSE(view->upgradeButton->interactable());

    SetMoney(500);
    Step();
    EXPECT_FALSE(view->noMoneyParent->activeSelf());
    EXPECT_TRUE(view->upgradeButton->interactable());
    // The click runs the real upgrade: one step is added and 500 - 100 = 400 is left. The labels
    // are read after another step, once the view has refreshed.
    view->upgradeButton->onClick.Invoke();
    Step();
    EXPECT_EQ(view->quality->text, "2/4");
    EXPECT_EQ(money().amount(), 400);

    ECSUtils::Set(e, QualityUpgradable{0, 5});
    TestUpgrades::prices[e.index] = -1; // free: the price label keeps its last text
    Step();
    // Level 5 equals the maximum, so the two level objects swap.
    EXPECT_TRUE(view->maxLevelParent->activeSelf());
    EXPECT_FALSE(view->notMaxLevelParent->activeSelf());
    EXPECT_EQ(view->price->text, "$100");
}

TEST_F(UpgradableTest, UnlockingPaysAndRemovesTheLockOnce)
{
    const Ecs::Entity e = ECSUtils::CreateEntity(Locked{});
    SetMoney(40);
    // 40 does not cover the price of 50, so the lock stays in place.
    EXPECT_FALSE(unlocks().Unlock(e));
    auto* object = Engine::GameObject::Create("unlock");
    object->SetActive(false);
    auto* view = object->AddComponent<TestUnlockView>();
    view->target = e;
    view->lockedParent = Object("locked");
    view->unlockedParent = Object("unlocked");
    view->unlockButton = Engine::Ref<Engine::UI::Button>(Engine::UI::DefaultControls::CreateButton("open", nullptr, "Open"));
    object->SetActive(true);
    Step();
    EXPECT_TRUE(view->lockedParent->activeSelf());
    EXPECT_FALSE(view->unlockButton->interactable());

    SetMoney(60);
    Step();
    EXPECT_TRUE(view->unlockButton->interactable());
    view->unlockButton->onClick.Invoke();
    // 60 - 50 = 10. The payment and the removal of the lock happen within the click, before the
    // next frame; the view's objects are checked after a step.
    EXPECT_EQ(money().amount(), 10);
    EXPECT_FALSE(LockedEntityUtils::IsLocked(e));
    Step();
    EXPECT_TRUE(view->unlockedParent->activeSelf());
    EXPECT_FALSE(unlocks().Unlock(e)); // already open
    EXPECT_EQ(money().amount(), 10);
}

TEST_F(UpgradableTest, TheBestButtonPicksTheDearestAffordableUpgradeAndHidesWhenOnlyFreeOnesRemain)
{
    const Ecs::Entity cheap = Upgradable(0, 0);
    const Ecs::Entity dear = Upgradable(0, 0);
    const Ecs::Entity tooDear = Upgradable(0, 0);
    // With 100 in hand, 30 and 50 are affordable and 500 is not. The expected entity sits in the
    // middle of the list, so picking simply the first or the last one would fail.
    TestUpgrades::prices = {{cheap.index, 30}, {dear.index, 50}, {tooDear.index, 500}};
    SetMoney(100);
    auto* object = Engine::GameObject::Create("best");
    object->SetActive(false);
    auto* button = object->AddComponent<TestBestButton>();
    button->entities = {cheap, dear, tooDear};
    button->availableParent = Object("shown");
    button->unavailableParent = Object("hidden");
    object->SetActive(true);
    Step();
    EXPECT_TRUE(button->availableParent->activeSelf());
    const auto choice = button->GetWhatToUpgrade();
    EXPECT_EQ(choice.entity, dear);
    button->OnActivateClicked();
    // One click passes on one entity, the same one that GetWhatToUpgrade() chose.
    EXPECT_EQ(button->pressed, std::vector<Ecs::Entity>{dear});

    // Without entries all three entities become free, and a free upgrade does not count as a
    // choice for this button.
    TestUpgrades::prices = {};
    Step(1.1f);
    EXPECT_FALSE(button->availableParent->activeSelf());
    EXPECT_TRUE(button->unavailableParent->activeSelf());
}

} // namespace
