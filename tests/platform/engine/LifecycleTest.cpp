/*
 * Pins down the order in which the engine calls lifecycle hooks. Recorders write their calls to
 * the fixture's shared journal, the tests advance frames with Step, and the journal is then
 * compared with the expected lines. Adding a component to an active object already journals Awake
 * and OnEnable, so tests that care only about later hooks clear the journal after setup. A frame
 * of 0.02 gives one fixed step, while a first frame of 0.01 gives none until a second one fills
 * the interval.
 */
#include "Journal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneGraph.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using Tests::Journal;
using Tests::Recorder;

namespace {

class LifecycleTest : public Tests::EngineFixture {
protected:
    Journal journal;

    // Without an object given, a new one named after the label is made. The recorder holds a
    // pointer to the fixture's journal, so it goes on writing there for as long as it lives.
    Recorder* Add(const std::string& label, GameObject* object = nullptr, std::string throwIn = {})
    {
        if (!object) object = GameObject::Create(label);
        return object->AddComponent<Recorder>(&journal, label, std::move(throwIn));
    }
};

// Adds a recorder to a new object from inside its own Update, once.
class Spawner : public Recorder {
public:
    using Recorder::Recorder;
    // The base call comes first so that S.Update is journaled before the child's Awake; the flag
    // keeps later frames from spawning more.
    void Update() override
    {
        Recorder::Update();
        if (!spawned) {
            spawned = true;
            GameObject::Create("child")->AddComponent<Recorder>(journal, "C");
        }
    }
    bool spawned = false;
};

// Keeps every hook of the base.
class Quiet : public Behaviour {};

class OnlyUpdate : public Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class EarlyRecorder : public Recorder {
public:
    using Recorder::Recorder;
    // A value below that of a plain Recorder puts this one ahead in the start and update phases,
    // even when it was created later.
    int ExecutionOrder() const override { return -100; }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames)
{
    Add("A");
    Add("B");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    journal.clear();
    Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.FixedUpdate@1", "B.FixedUpdate@1", "A.Update@1",
                                     "B.Update@1", "A.LateUpdate@1", "B.LateUpdate@1"));

    journal.clear();
    Step(0.01f);
    EXPECT_THAT(journal, ElementsAre("A.Update@2", "B.Update@2", "A.LateUpdate@2", "B.LateUpdate@2"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    GameObject::Create("spawner")->AddComponent<Spawner>(&journal, "S");
    Step(0.01f);
    EXPECT_THAT(journal, ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.Update@1", "C.Awake", "C.OnEnable",
                                     "S.LateUpdate@1"));

    journal.clear();
    Step(0.01f);
    // The two frames of 0.01 together make one fixed step, and the child gets its Start before
    // taking part in it.
    EXPECT_THAT(journal, ElementsAre("C.Start", "S.FixedUpdate@2", "C.FixedUpdate@2", "S.Update@2", "C.Update@2",
                                     "S.LateUpdate@2", "C.LateUpdate@2"));
}

TEST_F(LifecycleTest, DisabledComponentsAndInactiveObjectsGetNoPerFrameHooks)
{
    Recorder* disabled = Add("D");
    disabled->SetEnabled(false);
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Add("H", hidden);
    EXPECT_THAT(journal, ElementsAre("D.Awake", "D.OnEnable", "D.OnDisable"));

    journal.clear();
    Step(0.02f, 2);
    EXPECT_TRUE(journal.empty());

    // Awake waits for the first activation; Start follows at the next frame, once only.
    hidden->SetActive(true);
    disabled->SetEnabled(true);
    Step(0.01f);
    hidden->SetActive(false);
    hidden->SetActive(true);
    Step(0.01f);
    // Both Starts waited until frame 3, where only 0.01 has accumulated since the last fixed step,
    // so FixedUpdate first shows up in frame 4. Toggling H in between repeats OnDisable and
    // OnEnable but not Awake or Start. D runs ahead of H although H was enabled first.
    EXPECT_THAT(journal, ElementsAre("H.Awake", "H.OnEnable", "D.OnEnable", "D.Start", "H.Start", "D.Update@3",
                                     "H.Update@3", "D.LateUpdate@3", "H.LateUpdate@3", "H.OnDisable", "H.OnEnable",
                                     "D.FixedUpdate@4", "H.FixedUpdate@4", "D.Update@4", "H.Update@4", "D.LateUpdate@4", "H.LateUpdate@4"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree)
{
    GameObject* parent = GameObject::Create("parent");
    Add("P", parent);
    Add("K", GameObject::Create("kid", parent->transform()));
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent.
    EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
    Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "K.OnDisable"));
}

TEST_F(LifecycleTest, ExecutionOrderRunsEarlierBehavioursFirst)
{
    Add("A");
    GameObject::Create("early")->AddComponent<EarlyRecorder>(&journal, "E");
    journal.clear();
    Step(0.01f);
    EXPECT_THAT(journal, ElementsAre("E.Start", "A.Start", "E.Update@1", "A.Update@1", "E.LateUpdate@1",
                                     "A.LateUpdate@1"));
}

// One component throws in the named hook; another component's life is unaffected and the
// thrower still gets its later hooks.
class ThrowingHookTest : public LifecycleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ThrowingHookTest, OtherComponentsAndLaterHooksStillRun)
{
    const std::string hook = GetParam();
    GameObject* shared = GameObject::Create("shared");
    Add("T", shared, hook);
    Add("W", shared);
    Step(0.02f);
    // Destroy does not take effect at once: both components still get the per-frame hooks of frame
    // 2, and their OnDisable and OnDestroy have run by the time the second Step returns.
    Object::Destroy(shared);
    Step(0.02f);

    auto count = [&](const std::string& line) { return std::count(journal.begin(), journal.end(), line); };
    for (const char* each : {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}) {
        EXPECT_EQ(count(std::string("W.") + each), 1) << each;
        EXPECT_EQ(count(std::string("T.") + each), 1) << each;
    }
    for (const char* each : {"FixedUpdate", "Update", "LateUpdate"}) {
        for (int frame = 1; frame <= 2; ++frame) {
            std::string suffix = std::string(".") + each + "@" + std::to_string(frame);
            EXPECT_EQ(count("W" + suffix), 1) << suffix;
            EXPECT_EQ(count("T" + suffix), 1) << suffix;
        }
    }

    // Per-frame hooks run once in each of the two frames, so they throw twice; the other hooks run
    // once and throw once.
    int expectedThrows = (hook == "FixedUpdate" || hook == "Update" || hook == "LateUpdate") ? 2 : 1;
    ASSERT_EQ(logs.Count(LogType::Exception), expectedThrows);
    const auto& entry = logs.entries().front();
    EXPECT_EQ(entry.message, "std::runtime_error: T fails in " + hook);
    EXPECT_THAT(entry.stackTrace, ::testing::StartsWith("in " + hook + " of shared (Recorder)"));
}

INSTANTIATE_TEST_SUITE_P(EveryHook, ThrowingHookTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"));

TEST_F(LifecycleTest, BehavioursKeepingABaseHookLeaveThatPhaseAndTheOthersKeepTheirOrder)
{
    // Counts below are relative to this one. The 200 quiet components drop out after running their
    // base hook, which leaves the three that override Update.
    const std::size_t walkedBefore = SceneGraph::Current().updateWalkCount();
    for (int i = 0; i < 200; ++i) GameObject::Create("quiet")->AddComponent<Quiet>();
    Add("A");
    auto* only = GameObject::Create("only")->AddComponent<OnlyUpdate>();
    Add("B");
    Step(0.02f);
    Step(0.02f);
    journal.clear();
    Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate@3", "B.FixedUpdate@3", "A.Update@3", "B.Update@3",
                                     "A.LateUpdate@3", "B.LateUpdate@3"));
    EXPECT_EQ(only->updates, 3);
    EXPECT_EQ(SceneGraph::Current().updateWalkCount(), walkedBefore + 3); // A, only, B
    // A quiet one enabled later runs its base hook once, then leaves.
    auto* late = GameObject::Create("late")->AddComponent<Quiet>();
    late->SetEnabled(false);
    Step(0.02f);
    // The disabled component is still counted, since its base Update has not run yet: 3 + 1 = 4.
    // Once it is enabled and stepped, it leaves and the count falls back to 3.
    EXPECT_EQ(SceneGraph::Current().updateWalkCount(), walkedBefore + 4);
    late->SetEnabled(true);
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(SceneGraph::Current().updateWalkCount(), walkedBefore + 3);
}

TEST_F(LifecycleTest, BehavioursDestroyedBeforeAnyWalkNeverRunAndTheRestKeepTheirOrder)
{
    // Far more additions and removals than the lists hold between walks.
    std::vector<std::string> kept;
    for (int i = 0; i < 300; ++i) {
        Recorder* recorder = Add("R" + std::to_string(i));
        // Every third recorder survives, so 100 of the 300 remain: R0, R3 and so on up to R297.
        if (i % 3 == 0) kept.push_back("R" + std::to_string(i) + ".Pause");
        else Object::DestroyImmediate(recorder->gameObject());
    }
    journal.clear();
    runtime().SetApplicationPaused(true);
    EXPECT_EQ(journal, kept);
    journal.clear();
    Step(0.01f);
    std::size_t updates = 0;
    for (const std::string& line : journal) updates += line.find(".Update@") != std::string::npos ? 1 : 0;
    EXPECT_EQ(updates, kept.size());
}

TEST_F(LifecycleTest, PauseAndQuitReachEnabledBehaviours)
{
    Add("A");
    Add("B")->SetEnabled(false);
    journal.clear();
    runtime().SetApplicationPaused(true);
    runtime().SetApplicationPaused(false);
    runtime().Quit();
    runtime().Quit();
    // B was disabled before the journal was cleared and hears nothing; the second Quit adds no
    // second line.
    EXPECT_THAT(journal, ElementsAre("A.Pause", "A.Resume", "A.Quit"));
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(LifecycleTest, EndingTheRuntimeDisablesAndDestroysEverything)
{
    Add("A");
    Step();
    journal.clear();
    RestartRuntime();
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

} // namespace
