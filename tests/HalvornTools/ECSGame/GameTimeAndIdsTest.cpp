/*
 * Checks the game time controller, the id controller and the component that hands an entity to the
 * views on its object. The time and id tests build a root through the shared fixture, then move
 * frames with Run and the wall clock with now, which counts ten-millionths of a second. TestTime
 * keeps its offline reports in a static list where entry 0 is the first launch, so a later gap
 * shows up from entry 1 on. The view test needs no root, just an engine runtime and hand-made
 * entities.
 */
#include "HalvornTools/ECSGame/EntityView.h"
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/IdsController.h"
#include "HalvornTools/Time/GameTime.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::GameTime;
using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::GameTimeController;
using HalvornTools::ECSGame::GameTimeData;
using HalvornTools::ECSGame::Id;
using HalvornTools::ECSGame::Ids;
using HalvornTools::ECSGame::IdsController;
using HalvornTools::ECSGame::IdsUtils;
using HalvornTools::ECSGame::OfflineType;
using Tests::TestTime;

using GameTimeTest = Tests::FrameworkFixture;

TEST_F(GameTimeTest, ANewWorldReportsOneFirstLaunch)
{
    MakeRoot();
    ASSERT_EQ(TestTime::reports.size(), 1u);
    EXPECT_EQ(TestTime::reports[0], std::make_pair(0.0f, OfflineType::FirstLaunch));
    const GameTimeData data = GameTimeController::data();
    EXPECT_EQ(data.lastOnlineTimestamp, now);
    EXPECT_EQ(data.totalOfflineTime, 0);
    // Ordinary frames add online time but must not add a second report.
    Run(2);
    EXPECT_EQ(TestTime::reports.size(), 1u);
    EXPECT_NEAR(GameTimeController::data().totalOnlineTime, 2.0f, 1e-4);
}

TEST_F(GameTimeTest, OnlyGapsAboveASecondAreReportedAndCounted)
{
    Tests::FixtureRoot& root = MakeRoot();
    auto& time = root.Get<TestTime>();
    Run(1);

    now += 9'000'000; // 0.9 s
    Run(0.1f);
    EXPECT_EQ(TestTime::reports.size(), 1u);

    // The clock jumps with no frames in between, so the next step finds 5 s that no frame accounts
    // for and reports them as one gap.
    now += 50'000'000; // 5 s in the background
    Run(0.1f);
    ASSERT_EQ(TestTime::reports.size(), 2u);
    EXPECT_EQ(TestTime::reports[1].second, OfflineType::AppOutOfFocus);
    EXPECT_NEAR(TestTime::reports[1].first, 5, 1e-3);
    EXPECT_NEAR(time.totalOfflineTime(), 5, 1e-3);

    // A pause through the time scale: steps of 0 s every frame, nothing reported or counted.
    const float online = time.totalOnlineTime();
    GameTime::Pause();
    Run(3);
    GameTime::Unpause();
    EXPECT_EQ(TestTime::reports.size(), 2u);
    EXPECT_EQ(time.totalOnlineTime(), online);
    // Total time is online plus offline time: the 5 s gap is in it, the 3 s of pause are not.
    EXPECT_NEAR(time.totalTime(), online + 5, 1e-3);
}

using IdsTest = Tests::FrameworkFixture;

TEST_F(IdsTest, IdsRiseFromOneAndFindTheirEntity)
{
    Tests::FixtureRoot& root = MakeRoot();
    IdsController& ids = root.Get<IdsController>();
    EXPECT_EQ(IdsController::instance(), &ids);
    const Id first = ids.CreateId();
    const Id second = ids.CreateId();
    const Id third = ids.CreateId();
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(third.id, 3);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<Ids>().maxUsedId, 3);

    // Both entities carry id 2, and the lookup gives the one created later. An id nobody has, such
    // as 7, gives the null entity; in the other direction, an entity without an id gives -1.
    const Ecs::Entity a = ECSUtils::CreateEntity(second);
    const Ecs::Entity b = ECSUtils::CreateEntity(second);
    EXPECT_EQ(ids.GetEntity(2), b);
    EXPECT_TRUE(ids.GetEntity(-1).IsNull());
    EXPECT_TRUE(ids.GetEntity(7).IsNull());
    EXPECT_EQ(IdsUtils::GetId(a), 2);
    EXPECT_EQ(IdsUtils::GetId(ECSUtils::CreateEntity()), -1);
    EXPECT_EQ(IdsUtils::GetId(Ecs::Entity::Null()), -1);
    ids.RemoveEntity(2);
    EXPECT_FALSE(ECSUtils::Exists(b));
    ids.RemoveEntity(7);

    // A reset starts a new world: ids start over.
    root.ResetWorld();
    // The reference taken before the reset is used again here, so a reset has to keep the
    // controller object and clear its count.
    EXPECT_EQ(ids.CreateId().id, 1);
}

struct Shown : Engine::Behaviour, HalvornTools::ECSGame::IEntityView, HalvornTools::ECSGame::IEntityLateUpdateView {
    std::vector<Ecs::Entity> updated, late;
    void UpdateView(Ecs::Entity e) override { updated.push_back(e); }
    void LateUpdateView(Ecs::Entity e) override { late.push_back(e); }
};

TEST(EntityViewTest, PassesTheEntityToTheViewsOfItsObject)
{
    Engine::Runtime runtime;
    auto* object = Engine::GameObject::Create("view");
    // The object stays inactive until both components are on it, so the view can collect Shown
    // although Shown is added second.
    object->SetActive(false);
    auto* view = object->AddComponent<HalvornTools::ECSGame::EntityView>();
    auto* shown = object->AddComponent<Shown>();
    object->SetActive(true);
    ASSERT_EQ(view->views.size(), 1u);
    // Two different entities tell the calls apart: UpdateView stores its entity in e, while
    // LateUpdateView passes its own on and leaves e alone.
    view->UpdateView(Ecs::Entity{4, 1});
    view->LateUpdateView(Ecs::Entity{5, 1});
    EXPECT_EQ(view->e, (Ecs::Entity{4, 1}));
    EXPECT_EQ(shown->updated, (std::vector<Ecs::Entity>{{4, 1}}));
    EXPECT_EQ(shown->late, (std::vector<Ecs::Entity>{{5, 1}}));

    // With no other view on the object the list is empty, and an update must still work.
    auto* bare = Engine::GameObject::Create("bare")->AddComponent<HalvornTools::ECSGame::EntityView>();
    bare->UpdateView(Ecs::Entity{1, 1});
    EXPECT_TRUE(bare->views.empty());
}

} // namespace
