#include "game/arena/Car/CarFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Roadix::Car;
using Roadix::IBonusExecutor;

class CarMovementTest : public Tests::CarFixture {};

TEST_F(CarMovementTest, SpeedsOfThePlayerTheComputerAndTheBoosters)
{
    Car* me = Spawn(true, {0, 0, 0});
    Car* bot = Spawn(false, {50, 0, 50});
    // The player's base speed is 1.05 times the computer's 15, and acceleration doubles either
    // one: 31.5 and 30.
    EXPECT_NEAR(me->MoveSpeed(), 15.75f, 1e-4);
    EXPECT_NEAR(bot->MoveSpeed(), 15, 1e-4);
    steering.secondTap = true;
    EXPECT_NEAR(me->MoveSpeed(), 31.5f, 1e-4);
    EXPECT_NEAR(bot->MoveSpeed(), 15, 1e-4); // the second finger is the player's
    bot->ForceAcceleration = true;
    EXPECT_NEAR(bot->MoveSpeed(), 30, 1e-4);
    steering.secondTap = false;
    me->SetSpeedMultiplier(1.5f);
    EXPECT_NEAR(me->MoveSpeed(), 15.75f * 1.5f, 1e-4);

    // The head really covers that distance in a frame of game time.
    me->SetSpeedMultiplier(1);
    Face(*me, {0, 0, 1});
    const Vector3 before = me->GetPosition();
    Step(0.1f);
    // 15.75 units a second over 0.1 s gives 1.575; the tap was released above, so no doubling
    // enters.
    EXPECT_NEAR(Vector3::Distance(before, me->GetPosition()), 1.575f, 1e-3);
    EXPECT_EQ(me->GetPosition().y, me->Offset());
    EXPECT_NEAR(me->GetDirection().z, 1, 1e-5);
}

TEST_F(CarMovementTest, AShortCarCannotAccelerate)
{
    // Length 2 is already the floor for acceleration, so a held tap is refused and the speed stays
    // at its base value.
    Car* me = Spawn(true, {0, 0, 0}, 2);
    steering.secondTap = true;
    EXPECT_FALSE(me->AccelerateEnable());
    EXPECT_NEAR(me->MoveSpeed(), 15.75f, 1e-4);
}

TEST_F(CarMovementTest, AccelerationBurnsLengthPerFixedStepDownToOneSection)
{
    Car* me = Spawn(true, {0, 0, 0}, 3);
    steering.secondTap = true;
    // Each step burns 0.05: after 19 steps 3 - 0.95 = 2.05, still above the floor. The 20th
    // reaches 2 and switches acceleration off, so the 21st burns nothing.
    for (int i = 0; i < 19; ++i) me->FixedUpdate();
    EXPECT_TRUE(me->AccelerateEnable());
    EXPECT_NEAR(me->maxCarLength, 2.05f, 1e-4);
    me->FixedUpdate();
    EXPECT_NEAR(me->maxCarLength, 2, 1e-4);
    EXPECT_FALSE(me->AccelerateEnable());
    me->FixedUpdate();
    EXPECT_NEAR(me->maxCarLength, 2, 1e-4);
}

TEST_F(CarMovementTest, ImmortalityRunsDownInFixedSteps)
{
    Car* car = Spawn(false, {0, 0, 0});
    for (int i = 0; i < 249; ++i) car->FixedUpdate();
    EXPECT_TRUE(car->IsImmortal());
    // Immortality may end on the 250th or the 251st step; the two calls accept either, which
    // leaves room for rounding in the countdown.
    car->FixedUpdate();
    car->FixedUpdate();
    EXPECT_FALSE(car->IsImmortal());
}

TEST_F(CarMovementTest, TheStickTurnsTheHeadAtTheRateOverTheWidth)
{
    struct Case {
        float scale;
        float maneuverability;
        float degreesIn01s;
    };
    // The expected turn is 25 * maneuverability / scale degrees in 0.1 s, that is 250 degrees a
    // second at scale 1. Scale 5 gives 5, and in the last case the two factors of 2 cancel out to
    // 25 again.
    const Case cases[] = {{1, 1, 25}, {5, 1, 5}, {2, 2, 25}};
    for (const Case& c : cases) {
        Car* me = Spawn(true, {0, 0, 0});
        me->scale = c.scale;
        me->SetManeuverabilityMultiplier(c.maneuverability);
        Face(*me, {0, 0, 1});
        steering.dir = {0.2f, 0}; // any non-zero offset steers: stick right = world +x
        Step(0.1f);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::LookRotation({0, 0, 1}), me->Head()->rotation()), c.degreesIn01s, 0.05)
            << c.scale;
        me->Dispose();
        // The stick is shared by all cars, so it has to be centred here: the check after the loop
        // relies on a zero offset.
        steering.dir = {};
        Step(0.01f);
    }
    // A zero offset keeps the heading.
    Car* me = Spawn(true, {0, 0, 0});
    Face(*me, {1, 0, 0});
    Step(0.1f);
    EXPECT_NEAR(me->GetDirection().x, 1, 1e-5);
}

TEST_F(CarMovementTest, TheTailPieceTurnsAtItsOwnRateWhateverTheWidth)
{
    Car* car = Spawn(false, {0, 0, 0}, 40);
    car->scale = 5;
    const Quaternion before = car->Tail()->rotation();
    Face(*car, -car->moveVector); // the path's direction at the tail does not change at once
    Step(0.01f);
    // An upper limit of 2.5 degrees in 0.01 s is a rate of 250 degrees a second; the scale of 5
    // does not enter it.
    EXPECT_LE(Quaternion::Angle(before, car->Tail()->rotation()), 2.5f + 0.01f);
}

// A booster that counts down one per tick from the value given to Execute: with 3 it is done on
// the third tick. Executing it again overwrites what is left instead of adding to it.
struct Recorder : IBonusExecutor {
    void Execute(Car&, float value) override
    {
        ++executed;
        left = value;
    }
    void Tick() override
    {
        ++ticks;
        if (--left <= 0) done = true;
    }
    bool IsDone() const override { return done; }
    void Dispose() override
    {
        ++disposed;
        done = true;
    }
    int executed = 0, ticks = 0, disposed = 0;
    float left = 0;
    bool done = false;
};
// Adds nothing but a distinct type, which is what ApplyBonusBooster tells boosters apart by.
struct OtherRecorder : Recorder {};

TEST_F(CarMovementTest, OneBoosterPerClassRestartedOnARepeatedPickUp)
{
    Car* car = Spawn(false, {0, 0, 0});
    IBonusExecutor* first = car->ApplyBonusBooster<Recorder>();
    first->Execute(*car, 3);
    // A second pick-up of the same class hands back the running booster; the caller's Execute is
    // what restarts its count.
    IBonusExecutor* again = car->ApplyBonusBooster<Recorder>();
    EXPECT_EQ(first, again);
    again->Execute(*car, 3);
    EXPECT_EQ(static_cast<Recorder*>(first)->executed, 2);
    IBonusExecutor* other = car->ApplyBonusBooster<OtherRecorder>();
    other->Execute(*car, 1);
    EXPECT_EQ(car->BoostersCount(), 2u);

    // The other one goes from 1 to 0 and is dropped, while the first goes from 3 to 2 and stays,
    // so its pointer can still be read below.
    car->TickBoosters(); // the other one is done after one tick
    EXPECT_EQ(car->BoostersCount(), 1u);
    settings->optimizationSettings->stopAllMotions = true;
    const Vector3 at = car->GetPosition();
    Step(0.1f, 5);
    EXPECT_EQ(static_cast<Recorder*>(first)->ticks, 1); // stopped: no booster ticks, no motion
    EXPECT_EQ(car->GetPosition(), at);
    settings->optimizationSettings->stopAllMotions = false;

    car->CancelAllBoosters();
    EXPECT_EQ(car->BoostersCount(), 0u);
}

} // namespace
