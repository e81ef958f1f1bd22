/*
 * Pins down in which frame and phase a suspended coroutine goes on, and what ends it early.
 * Coroutines write their progress through pointers into the test's local variables, Step drives
 * the frames, and the tests compare what was written. Later cases cover coroutines owned by a
 * behaviour, results and exceptions of awaited tasks, tasks held by code, and a wait without a
 * runtime. Because of those pointers, a coroutine must finish or be destroyed before the locals it
 * writes to go out of scope.
 */
#include "platform/engine/Awaitables.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class CoroutineTest : public Tests::EngineFixture {};

// Where a coroutine was when it went on: the frame and its phase.
struct Stamp {
    int frame;
    FramePhase phase;
    friend bool operator==(const Stamp&, const Stamp&) = default;
    // Lets GoogleTest print a readable stamp when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Stamp& s)
    {
        return out << "frame " << s.frame << " phase " << static_cast<int>(s.phase);
    }
};

Stamp Now() { return {Time::frameCount(), Runtime::Current().phase()}; }

// The wait is taken by value, so it lives in the coroutine's own frame while suspended; a
// reference to the caller's temporary would dangle by then.
template <typename Wait>
Task<> StampAfter(Wait wait, std::optional<Stamp>* resumed)
{
    co_await wait;
    *resumed = Now();
}

// Starts a coroutine from its Update in frame 1 (after the first Start), once.
class Starter : public Behaviour {
public:
    std::function<void()> start;
    void Update() override
    {
        // The exchange empties start before the call, so later Updates find nothing to run, while
        // the old function lives on as a temporary until the call returns.
        if (start) std::exchange(start, nullptr)();
    }
};

struct WaitCase {
    const char* name;
    float timeScale;
    // A factory rather than a ready task, because a task runs up to its first wait as soon as it
    // is created. The wait has to begin inside frame 1's Update, not when the table is built.
    std::function<Task<>(std::optional<Stamp>*)> make;
    Stamp expected;
};

class AwaitableTest : public CoroutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Frames of 0.02 s; started during frame 1's Update.
TEST_P(AwaitableTest, ResumesInTheDocumentedFrameAndPhase)
{
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    std::optional<Stamp> resumed;
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    starter->start = [&] { Coroutines::Start(c.make(&resumed)); };
    // Stops at the first stamp; the limit of ten frames turns a wait that never ends into a
    // failure instead of a hang.
    for (int frame = 0; frame < 10 && !resumed; ++frame) Step(0.02f);
    ASSERT_TRUE(resumed.has_value());
    EXPECT_EQ(*resumed, c.expected);
}

// The starting frame is not counted: WaitFrames(3) from frame 1 resumes in frame 1 + 3 = 4, while
// EndOfFrame is still ahead in frame 1 itself. Waits of zero go on within the same Update. With a
// time scale of 0, real time still advances 0.02 per frame, so 0.04 takes two frames and ends in
// frame 3.
INSTANTIATE_TEST_SUITE_P(
    Waits, AwaitableTest,
    ::testing::Values(
        WaitCase{"NextFrame", 1, [](auto* r) { return StampAfter(NextFrame{}, r); }, {2, FramePhase::Coroutines}},
        WaitCase{"ThreeFrames", 1, [](auto* r) { return StampAfter(WaitFrames(3), r); }, {4, FramePhase::Coroutines}},
        WaitCase{"EndOfFrame", 1, [](auto* r) { return StampAfter(EndOfFrame{}, r); }, {1, FramePhase::EndOfFrame}},
        // Time 0.02 at frame 1; 0.05 more is reached at 0.08, frame 4.
        WaitCase{"Seconds", 1, [](auto* r) { return StampAfter(WaitForSeconds(0.05f), r); },
                 {4, FramePhase::Coroutines}},
        // At half speed 0.04 more takes four frames of 0.01.
        WaitCase{"SecondsAtHalfSpeed", 0.5f, [](auto* r) { return StampAfter(WaitForSeconds(0.04f), r); },
                 {5, FramePhase::Coroutines}},
        WaitCase{"RealSecondsWhilePaused", 0, [](auto* r) { return StampAfter(WaitForSecondsRealtime(0.04f), r); },
                 {3, FramePhase::Coroutines}},
        WaitCase{"NoFrames", 1, [](auto* r) { return StampAfter(WaitFrames(0), r); }, {1, FramePhase::Update}},
        WaitCase{"ZeroSeconds", 1, [](auto* r) { return StampAfter(WaitForSeconds(0), r); },
                 {1, FramePhase::Update}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CoroutineTest, WaitsStartedBetweenFramesCountFromTheNextFrame)
{
    std::optional<Stamp> next, end;
    Step();
    // Frame 1 is already over here, so both waits resume in frame 2, each in its own phase.
    Coroutines::Start(StampAfter(NextFrame{}, &next));
    Coroutines::Start(StampAfter(EndOfFrame{}, &end));
    Step();
    EXPECT_EQ(next, (Stamp{2, FramePhase::Coroutines}));
    EXPECT_EQ(end, (Stamp{2, FramePhase::EndOfFrame}));
}

// Begins a new wait right after each resume. That wait must not be satisfied by the phase still
// running, or several stamps would carry the same frame.
Task<> EveryFrame(std::vector<Stamp>* stamps, int count, bool endOfFrame)
{
    for (int i = 0; i < count; ++i) {
        if (endOfFrame)
            co_await EndOfFrame{};
        else
            co_await NextFrame{};
        stamps->push_back(Now());
    }
}

TEST_F(CoroutineTest, AWaitRepeatedInALoopResumesOncePerFrame)
{
    std::vector<Stamp> next, end;
    // Started before any frame has run, so the first NextFrame resumes in frame 1 rather than 2.
    Coroutines::Start(EveryFrame(&next, 3, false));
    Coroutines::Start(EveryFrame(&end, 3, true));
    Step(0.02f, 4);
    EXPECT_THAT(next, ElementsAre(Stamp{1, FramePhase::Coroutines}, Stamp{2, FramePhase::Coroutines},
                                  Stamp{3, FramePhase::Coroutines}));
    EXPECT_THAT(end, ElementsAre(Stamp{1, FramePhase::EndOfFrame}, Stamp{2, FramePhase::EndOfFrame},
                                 Stamp{3, FramePhase::EndOfFrame}));
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

// Owns ticking coroutines.
class Ticker : public Behaviour {};

// Tick loops forever, so this destructor is the only sign that its coroutine was destroyed.
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

// Counts frames; its guard notes when the coroutine's frame is destroyed.
Task<> Tick(int* ticks, bool* frameDestroyed)
{
    Guard guard{frameDestroyed};
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

TEST_F(CoroutineTest, ACoroutineEndsWithoutTouchingItsDestroyedOwner)
{
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    bool frameDestroyed = false;
    int ticks = 0;
    ticker->StartCoroutine(Tick(&ticks, &frameDestroyed));
    Step(0.02f, 2);
    EXPECT_EQ(ticks, 2);
    Object::Destroy(ticker->gameObject());
    Step(0.02f);
    // Destroy is deferred to the end of the frame, so the coroutine still gets its tick in that
    // frame before its owner goes: 2 + 1 = 3.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(frameDestroyed);
    Step(0.02f, 2);
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
    EXPECT_EQ(runtime().scheduler().waitingCount(), 0u);
}

TEST_F(CoroutineTest, StopAllCoroutinesEndsOnlyTheOwnersCoroutines)
{
    auto* mine = GameObject::Create("mine")->AddComponent<Ticker>();
    auto* other = GameObject::Create("other")->AddComponent<Ticker>();
    bool mineDestroyed = false, otherDestroyed = false;
    int mineTicks = 0, otherTicks = 0;
    mine->StartCoroutine(Tick(&mineTicks, &mineDestroyed));
    other->StartCoroutine(Tick(&otherTicks, &otherDestroyed));
    Step();
    mine->StopAllCoroutines();
    Step(0.02f, 2);
    // One tick came before the stop, and none after it; the other coroutine goes on to 1 + 2 = 3.
    EXPECT_EQ(mineTicks, 1);
    EXPECT_EQ(otherTicks, 3);
    EXPECT_TRUE(mineDestroyed);
    EXPECT_FALSE(otherDestroyed);
    // Ended before the flags go out of scope: the coroutine's frame writes to them as it ends.
    other->StopAllCoroutines();
    Step();
    EXPECT_TRUE(otherDestroyed);
    EXPECT_EQ(otherTicks, 3);
}

Task<int> Answer()
{
    co_await NextFrame{};
    co_return 42;
}

Task<int> Failing()
{
    co_await NextFrame{};
    throw std::runtime_error("lost connection");
}

Task<> Sum(std::vector<std::string>* out)
{
    int first = co_await Answer();
    out->push_back("answer " + std::to_string(first));
    try {
        co_await Failing();
    } catch (const std::exception& e) {
        out->push_back(std::string("caught ") + e.what());
    }
    // Not caught here, so the exception ends Sum itself and the line after it never runs.
    co_await Failing();
    out->push_back("not reached");
}

TEST_F(CoroutineTest, AwaitingATaskGivesItsResultOrItsException)
{
    std::vector<std::string> out;
    Coroutines::Start(Sum(&out));
    // Sum awaits three tasks one after another, each taking one frame, so four steps are enough.
    Step(0.02f, 4);
    EXPECT_THAT(out, ElementsAre("answer 42", "caught lost connection"));
    // Only the failure that escaped Sum is logged; the one caught inside it is not.
    ASSERT_EQ(logs.Count(LogType::Exception), 1);
    EXPECT_EQ(logs.entries().back().message, "std::runtime_error: lost connection");
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

TEST_F(CoroutineTest, ATaskHeldByCodeCanBePolledAndDroppedEarly)
{
    Task<int> answer = Answer();
    EXPECT_FALSE(answer.IsCompleted());
    // Asking for a result too early throws instead of blocking until there is one.
    EXPECT_THROW(answer.Result(), std::logic_error);
    Step();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), 42);

    bool destroyed = false;
    int ticks = 0;
    {
        // Not handed to Coroutines::Start, so this Task object owns the coroutine, and leaving the
        // block destroys it in the middle of its wait.
        Task<> dropped = Tick(&ticks, &destroyed);
        EXPECT_EQ(runtime().scheduler().waitingCount(), 1u);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(runtime().scheduler().waitingCount(), 0u);
    // A wait left behind in the scheduler would resume a destroyed coroutine in this frame.
    Step();
    EXPECT_EQ(ticks, 0);
}

TEST_F(CoroutineTest, AFailureNobodyAwaitedIsLoggedWhenTheTaskGoes)
{
    {
        Task<int> failing = Failing();
        Step();
        // Asking IsFaulted does not count as taking the exception, so it is still logged once the
        // task is gone.
        EXPECT_TRUE(failing.IsFaulted());
    }
    EXPECT_EQ(logs.CountContaining(LogType::Exception, "lost connection"), 1);
}

TEST_F(CoroutineTest, AStartedCoroutineThatFailsAtOnceIsLoggedAndOthersRun)
{
    std::optional<Stamp> resumed;
    // The co_return is never reached, but it makes the lambda a coroutine, so the throw is stored
    // in the task instead of leaving the call expression.
    Coroutines::Start([]() -> Task<> { throw std::runtime_error("early"); co_return; }());
    Coroutines::Start(StampAfter(NextFrame{}, &resumed));
    Step();
    EXPECT_EQ(logs.CountContaining(LogType::Exception, "early"), 1);
    EXPECT_TRUE(resumed.has_value());
}

TEST_F(CoroutineTest, EndingTheRuntimeDestroysWaitingCoroutines)
{
    bool destroyed = false;
    int ticks = 0;
    Coroutines::Start(Tick(&ticks, &destroyed));
    RestartRuntime();
    EXPECT_TRUE(destroyed);
}

// Uses TEST without the fixture, so no runtime is current. The failed wait faults the task, and
// Answer() itself does not throw.
TEST(CoroutineWithoutRuntime, AWaitFailsClearly)
{
    // Declared before the task, so it is still capturing when the faulted task is destroyed.
    Tests::LogCapture logs;
    Task<int> answer = Answer();
    ASSERT_TRUE(answer.IsFaulted());
    EXPECT_THROW(answer.Result(), std::logic_error);
}

} // namespace
