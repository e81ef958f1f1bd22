/*
 * Follows a root from its first start through updates, pauses, a world reset and a scene load. The
 * recording controllers and the view write their start-up hooks to the shared RootJournal, and the
 * controllers also keep the delta and the step number of each update. Types have to be registered
 * before MakeRoot, so the fixture's constructor adds the common ones and single tests add a view
 * or a listener first. Frames are counted by Frame, which keeps loopStep in line with the steps of
 * the root.
 */
#include "HalvornTools/ECSGame/IOnSceneLoaded.h"
#include "HalvornTools/ECSGame/RootFixture.h"
#include "HalvornTools/ECSGame/ViewController.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/Utils/UtilsTransform.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::GameTime;
using HalvornTools::ECSGame::Controller;
using HalvornTools::ECSGame::GameRunningType;
using Tests::FixtureRoot;
using Tests::RootJournal;

struct Tag {
    std::int32_t value = 0;
};

// Records its hooks; each update's delta goes to deltas.
struct Recording : Controller {
    std::vector<float> deltas;
    // Holds the value of loopStep at each update, which shows on which frames the controller was
    // called.
    std::vector<int> updatedOnSteps;
    int fixedSteps = 0;
    // Shared by all recorders and advanced by Frame alone. A test that calls Step directly leaves
    // it behind.
    static inline int loopStep = 0;

    virtual const char* label() const = 0;
    void InitDefault() override
    {
        RootJournal().push_back(std::string(label()) + ".InitDefault");
        // Each recorder adds one entity to the default world, so the entity count shows how many
        // ran and whether a reset cleared the old ones.
        manager().AddComponentData(manager().CreateEntity(), Tag{1});
    }
    void OnInited() override { RootJournal().push_back(std::string(label()) + ".OnInited"); }
    void OnUpdate() override
    {
        deltas.push_back(deltaTime);
        updatedOnSteps.push_back(loopStep);
    }
    void OnFixedUpdate(float) override { ++fixedSteps; }

protected:
    Recording() = default;
};
struct Every : Recording {
    const char* label() const override { return "Every"; }
};
// Asks for an update on one step in 30, while Every keeps the framework's default interval.
struct Thirty : Recording {
    const char* label() const override { return "Thirty"; }
    int updateEvery() const override { return 30; }
};
struct SceneListener : Controller, HalvornTools::ECSGame::IOnSceneLoaded {
    int notices = 0;
    void OnSceneLoaded() override { ++notices; }
};

// Not registered by the fixture. Tests that want a view call Describe before MakeRoot, and in the
// others the root has none.
struct MenuView : HalvornTools::ECSGame::ViewController<MenuView> {
    int updates = 0;
    void InitDefault() override { RootJournal().push_back("MenuView.InitDefault"); }
    void OnInited() override { RootJournal().push_back("MenuView.OnInited"); }
    void OnUpdate() override { ++updates; }
};

class GameRootLifecycleTest : public Tests::RootFixture {
protected:
    GameRootLifecycleTest()
    {
        types->Record<Tag>("T.Tag", Reflect::Kind::ComponentRecord).Field("value", &Tag::value);
        // Marked abstract because label() has no body here, so only Every and Thirty can be
        // created as controllers.
        types->Class<Recording>("T.Recording").Base<Controller>().Abstract();
        types->Class<Every>("T.Every").Base<Recording>();
        types->Class<Thirty>("T.Thirty").Base<Recording>();
        Recording::loopStep = 0;
    }

    // One frame, counted as one loop step.
    void Frame(float dt = 0.1f)
    {
        // Raised before the step, so the first frame counts as step 1 and not 0.
        ++Recording::loopStep;
        Step(dt);
    }
};

TEST_F(GameRootLifecycleTest, FirstStartBuildsTheDefaultWorldThenTellsEveryoneInOrder)
{
    MenuView::Describe(*types, "T.MenuView");
    int raised = 0;
    Engine::Subscription sub;
    // The handler is attached in the callback because the event has already been raised by the
    // time MakeRoot returns, as the count of 1 below shows.
    FixtureRoot& root = MakeRoot([&](FixtureRoot& r) { sub = r.onWorldInited.Subscribe([&] { ++raised; }); });

    EXPECT_TRUE(root.firstLaunch());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(RootJournal(), (std::vector<std::string>{"Every.InitDefault", "Thirty.InitDefault", "MenuView.InitDefault",
                                                       "Every.OnInited", "Thirty.OnInited", "MenuView.OnInited"}));
    EXPECT_EQ(logs.Count(Engine::LogType::Error) + logs.Count(Engine::LogType::Exception), 0);
    // One Tag entity each from Every and Thirty. The view creates none.
    EXPECT_EQ(root.world().EntityCount(), 2u);

    // The view lives under the root's "ViewControllers" child, named after its class.
    ASSERT_EQ(root.views().size(), 1u);
    Engine::Transform* holder = HalvornTools::Utils::GetChild(root.transform(), "ViewControllers");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(HalvornTools::Utils::GetChild(holder, "MenuView"), nullptr);
    EXPECT_EQ(&root.GetViewController<MenuView>(), MenuView::instance());
    Frame();
    EXPECT_EQ(MenuView::instance()->updates, 1);

    // A reset runs the same sequence on the same objects, over a cleared world.
    RootJournal().clear();
    root.ResetWorld();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(root.firstLaunch());
    // Still 2 and not 4: the entities of the first start are gone before the defaults are built
    // again.
    EXPECT_EQ(root.world().EntityCount(), 2u);
    EXPECT_EQ(root.views().front(), MenuView::instance());
    // The journal was cleared before the reset, so these are three InitDefault and three OnInited
    // entries from the second run alone.
    EXPECT_EQ(RootJournal().size(), 6u);
}

TEST_F(GameRootLifecycleTest, UpdateEveryThirtyRunsOnSteps1_31_61WithTheSummedDelta)
{
    FixtureRoot& root = MakeRoot();
    auto& every = root.Get<Every>();
    auto& thirty = root.Get<Thirty>();
    for (int i = 0; i < 61; ++i) Frame(0.1f);
    // The first update comes on step 1 and the next ones 30 steps apart: 1 + 30 = 31 and 31 + 30 =
    // 61.
    EXPECT_EQ(thirty.updatedOnSteps, (std::vector<int>{1, 31, 61}));
    ASSERT_EQ(thirty.deltas.size(), 3u);
    // There is no earlier update to measure from, so the first delta is 0 although the frame
    // itself lasted 0.1 s.
    EXPECT_EQ(thirty.deltas[0], 0);
    // Thirty frames of 0.1 s add up to 3.0, so a controller that updates rarely still receives all
    // the time that passed.
    EXPECT_NEAR(thirty.deltas[1], 3.0f, 1e-4);
    EXPECT_NEAR(thirty.deltas[2], 3.0f, 1e-4);
    EXPECT_EQ(every.updatedOnSteps.size(), 61u);
    EXPECT_EQ(every.deltas[0], 0);
    EXPECT_NEAR(every.deltas[1], 0.1f, 1e-5);

    // After a reset the root's clock restarts at 0 and the counters at 1: the first delta is 0.
    root.ResetWorld();
    EXPECT_EQ(root.time(), 0);
    // The reset keeps the controller objects, so what they recorded before it has to be cleared by
    // hand.
    thirty.updatedOnSteps.clear();
    thirty.deltas.clear();
    every.deltas.clear();
    Recording::loopStep = 0;
    for (int i = 0; i < 31; ++i) Frame(0.1f);
    EXPECT_EQ(thirty.updatedOnSteps, (std::vector<int>{1, 31}));
    EXPECT_EQ(thirty.deltas.front(), 0);
    EXPECT_EQ(every.deltas.front(), 0);
}

TEST_F(GameRootLifecycleTest, PauseKindsStopTheClockButNotTheSteps)
{
    FixtureRoot& root = MakeRoot();
    auto& every = root.Get<Every>();
    Frame(0.1f);

    // Engine time scale 0: still stepped, with a delta of 0.
    GameTime::Pause();
    Frame(0.1f);
    Frame(0.1f);
    // Only the frame before the pause counted. The two paused frames raise the number of updates
    // to 3 but add no time.
    EXPECT_NEAR(root.time(), 0.1f, 1e-6);
    EXPECT_EQ(every.deltas.size(), 3u);
    EXPECT_EQ(every.deltas.back(), 0);
    GameTime::Unpause();

    // The root's own pause: no loop step, fixed steps continue.
    root.paused = true;
    // Remembered because fixed steps have been running since the start, so only the growth during
    // the pause tells anything.
    const int fixedBefore = every.fixedSteps;
    Frame(0.1f);
    EXPECT_EQ(every.deltas.size(), 3u);
    EXPECT_GT(every.fixedSteps, fixedBefore);
    root.paused = false;

    // Manual: the frame hook steps nothing; RunGame steps in slices and restores the mode.
    root.runningType = GameRunningType::Manual;
    Frame(0.1f);
    EXPECT_EQ(every.deltas.size(), 3u);
    root.runningType = GameRunningType::Auto;
    root.RunGame(0.25f, 0.1f);
    EXPECT_EQ(root.runningType, GameRunningType::Auto);
    // 0.25 s in slices of 0.1 gives steps of 0.1, 0.1 and 0.05. That is three more updates, 3 + 3
    // = 6, and the last delta is the remaining 0.05.
    EXPECT_EQ(every.deltas.size(), 6u);
    EXPECT_NEAR(root.deltaTime(), 0.05f, 1e-5);
    // A slice of 0 would never use up the requested second, so it is refused with an exception.
    EXPECT_THROW(root.RunGame(1, 0), std::invalid_argument);
}

TEST_F(GameRootLifecycleTest, ManualRootsMakeNoViewControllers)
{
    MenuView::Describe(*types, "T.MenuView");
    // The mode is set in the callback because views are made while the root starts. Switching to
    // Auto afterwards, as below, does not create them.
    FixtureRoot& root = MakeRoot([](FixtureRoot& r) { r.runningType = GameRunningType::Manual; });
    EXPECT_TRUE(root.views().empty());
    EXPECT_EQ(HalvornTools::Utils::GetChild(root.transform(), "ViewControllers"), nullptr);
    EXPECT_THROW(root.GetViewController<MenuView>(), std::out_of_range);
    root.runningType = GameRunningType::Auto;
    Frame();
    EXPECT_TRUE(root.views().empty());
}

TEST_F(GameRootLifecycleTest, ViewClassWithoutEnsureInstanceFailsNamingIt)
{
    // Derives from the base directly and is registered with Class instead of Describe, so it has
    // no EnsureInstance for the root to call. The failure is logged as an exception and MakeRoot
    // still returns.
    struct Bare : HalvornTools::ECSGame::ViewControllerBase {};
    types->Class<Bare>("T.Bare").Base<HalvornTools::ECSGame::ViewControllerBase>();
    MakeRoot();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "static method EnsureInstance not found in Bare"), 1);
}

TEST_F(GameRootLifecycleTest, SceneLoadedNoticeReachesListenersOnce)
{
    types->Class<SceneListener>("T.SceneListener").Base<Controller>();
    // The root is made inside the scene's loader, so it already exists when the notice for that
    // scene goes out.
    Engine::SceneManager::Register("RootScene", [this] { MakeRoot(); });
    Engine::SceneManager::LoadScene("RootScene");
    ASSERT_NE(FixtureRoot::instance().Get(), nullptr);
    auto& listener = FixtureRoot::instance()->Get<SceneListener>();
    EXPECT_EQ(listener.notices, 1);
    Engine::SceneManager::Register("Other", [] {});
    // A second load destroys the root; its subscription is gone with the first notice.
    Engine::SceneManager::LoadScene("RootScene");
    // This listener belongs to the new root and started from 0, so 1 means one notice from the
    // second load. The earlier listener reference must not be used any more.
    EXPECT_EQ(FixtureRoot::instance()->Get<SceneListener>().notices, 1);
}

} // namespace
