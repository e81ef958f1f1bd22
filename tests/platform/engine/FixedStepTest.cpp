/*
 * Drives the engine frame by frame and checks how frame lengths and the time scale turn into fixed
 * steps and clock readings. A counting behaviour records the delta and time it sees inside
 * FixedUpdate, and the tests compare those records with hand-worked totals. The scale applies to
 * the frames stepped after it is set, so the order of SetTimeScale and Step matters.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

#include <vector>

using namespace Engine;

namespace {

class FixedCounter : public Behaviour {
public:
    int steps = 0;
    std::vector<float> deltas;
    std::vector<float> times;
    void FixedUpdate() override
    {
        ++steps;
        deltas.push_back(Time::deltaTime());
        times.push_back(Time::time());
    }
};

struct FixedCase {
    const char* name;
    float timeScale;
    float dt;
    int frames;
    int expectedSteps;
};

class FixedStepTest : public Tests::EngineFixture, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, StepsComeFromTheScaledTimeAccumulator)
{
    const FixedCase& c = GetParam();
    auto* counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
    Time::SetTimeScale(c.timeScale);
    Step(c.dt, c.frames);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    for (float delta : counter->deltas) EXPECT_FLOAT_EQ(delta, 0.02f);
}

// Steps are scaled time divided by 0.02. Two frames of 0.03 give one step with 0.01 left over,
// then two more from 0.04; sixty frames of 1/60 at full speed add up to one second, so 50 steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepTest,
    ::testing::Values(FixedCase{"OnePerFrame", 1.0f, 0.02f, 10, 10}, FixedCase{"HalfFrames", 1.0f, 0.01f, 10, 5},
                      FixedCase{"CatchUpInOneFrame", 1.0f, 0.1f, 1, 5},
                      FixedCase{"RemainderCarriesOver", 1.0f, 0.03f, 2, 3},
                      FixedCase{"HalfSpeed", 0.5f, 0.02f, 10, 5}, FixedCase{"DoubleSpeed", 2.0f, 0.02f, 5, 10},
                      FixedCase{"Paused", 0.0f, 0.02f, 10, 0}, FixedCase{"SixtyHertz", 1.0f, 1.0f / 60.0f, 60, 50}),
    [](const auto& info) { return info.param.name; });

class TimeTest : public Tests::EngineFixture {};

TEST_F(TimeTest, ChangingTheTimeScaleMidwayChangesTheStepRate)
{
    auto* counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
    Step(0.02f, 5);
    Time::SetTimeScale(0.25f);
    Step(0.02f, 8);
    Time::SetTimeScale(1.0f);
    Step(0.02f, 2);
    // Eight frames of 0.02 at a quarter of the speed add only 0.04 of scaled time, which is two
    // steps.
    EXPECT_EQ(counter->steps, 5 + 2 + 2);
    // Inside a fixed step, time is the fixed clock: one step of 0.02 after another.
    ASSERT_EQ(counter->times.size(), 9u);
    for (std::size_t i = 0; i < counter->times.size(); ++i)
        EXPECT_NEAR(counter->times[i], 0.02 * static_cast<double>(i + 1), 1e-5) << i;
}

TEST_F(TimeTest, FrameTimeFollowsTheScaleWhileRealTimeDoesNot)
{
    EXPECT_EQ(Time::frameCount(), 0);
    Step(0.1f);
    Time::SetTimeScale(0.0f);
    Step(0.1f, 2);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Only the first frame ran at full speed, so scaled time stops at 0.1 while the unscaled
    // clocks count all three frames.
    EXPECT_NEAR(Time::time(), 0.1, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.3, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.3, 1e-6);

    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(logs.Count(LogType::Warning), 1);
}

} // namespace
