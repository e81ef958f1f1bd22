/*
 * Checks a car's body as geometry: the path of points it lays, its laid and target lengths, its
 * scale, and the circle colliders that follow from them. The tests spawn cars through the fixture,
 * move or feed them by direct calls or stepped frames, then read the car's state. Path index 0 is
 * the tail end and the last index is the head. The body colliders run in the same order, one for
 * each path point, which is why sizes and indices of the two are compared.
 */
#include "game/arena/Car/CarFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;
using Engine::Vector4;
using Roadix::Car;

class CarBodyTest : public Tests::CarFixture {};

// Measures over x, y and z and leaves w out, so a difference in w cannot show up as length.
float Ground(const Vector4& a, const Vector4& b) { return Vector3::Distance({a.x, a.y, a.z}, {b.x, b.y, b.z}); }

TEST_F(CarBodyTest, ANewCarIsOneSectionWithItsCirclesAndImmortality)
{
    Car* car = Spawn(false, {10, 0, 20});
    ASSERT_EQ(car->GetPath().size(), 2u);
    EXPECT_NEAR(Ground(car->GetPath()[0], car->GetPath()[1]), 2, 1e-5);
    EXPECT_NEAR(car->carLength2, 2, 1e-5);
    EXPECT_EQ(car->CarLength(), 3);
    EXPECT_NEAR(car->MaxCarLength(), 2, 1e-5); // the path is never made longer than it is
    EXPECT_TRUE(car->IsImmortal());
    EXPECT_EQ(car->immortalTime, 5);
    EXPECT_EQ(car->GetPosition(), Vector3(10, car->Offset(), 20));
    EXPECT_EQ(car->GetPath()[1].w, 0);

    ASSERT_EQ(car->BodyColliders().size(), 2u);
    EXPECT_FALSE(car->BodyColliders()[0]->IsHead());
    EXPECT_TRUE(car->BodyColliders()[1]->IsHead());
    EXPECT_EQ(car->BodyColliders()[0]->Radius(), 1.5f);
    EXPECT_EQ(car->HeadCollider()->Radius(), 1.5f);
    EXPECT_EQ(car->MagnetCollider()->Radius(), 3);
    EXPECT_EQ(car->HeadCollider()->LayerMask(), 11);
    EXPECT_EQ(car->MagnetCollider()->LayerMask(), 10);
    EXPECT_EQ(engine->activeCollidersCount(), 2u);
    EXPECT_EQ(car->gameObject()->tag, "Car");

    // Each car takes the next of 100 height offsets.
    Car* next = Spawn(false, {40, 0, 40});
    // The modulo covers the wrap: a car with offset 99 is followed by one with 0, so the check
    // holds whatever offset the first car received.
    EXPECT_EQ(next->offset, (car->offset + 1) % 100);
}

TEST_F(CarBodyTest, TheHeadLaysFixedPointsOneSectionApart)
{
    // A target of 50 is far above the 5 units laid below, so the length limit plays no part in the
    // expected point count.
    Car* car = Spawn(false, {0, 0, 0}, 50);
    const Vector4 fixed = car->GetPath()[0];
    const Vector3 dir = car->moveVector;
    // The head 5 beyond the last fixed point: two more fixed points, the head 1 beyond.
    car->CheckForAddPoint(Vector3(fixed.x, 0, fixed.z) + dir * 5);
    const auto& path = car->GetPath();
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(Ground(path[0], path[1]), 2, 1e-4);
    EXPECT_NEAR(Ground(path[1], path[2]), 2, 1e-4);
    EXPECT_NEAR(Ground(path[2], path[3]), 1, 1e-4);
    // The sum of the three sections: 2 + 2 + 1.
    EXPECT_NEAR(car->carLength2, 5, 1e-4);
    EXPECT_EQ(car->BodyColliders().size(), 4u);
    EXPECT_TRUE(car->BodyColliders()[3]->IsHead());
    EXPECT_FALSE(car->BodyColliders()[2]->IsHead());
    EXPECT_EQ(car->BodyColliders()[2]->Center(), Vector3(path[2].x, path[2].y, path[2].z));
}

TEST_F(CarBodyTest, DrivingCutsTheTailToTheTargetLength)
{
    Car* car = Spawn(false, {0, 0, 0}, 7.5f);
    Face(*car, {1, 0, 0});
    Step(0.05f, 40); // 30 units at 15 per second
    const auto& path = car->GetPath();
    EXPECT_NEAR(car->carLength2, 7.5f, 1e-3);
    EXPECT_NEAR(car->CalcLength(), car->carLength2, 1e-3);
    // Skips the first and last sections. The first is shortened as the tail is cut, and the last
    // is still growing between the newest fixed point and the head.
    for (std::size_t i = 1; i + 2 < path.size(); ++i) EXPECT_NEAR(Ground(path[i], path[i + 1]), 2, 1e-3) << i;
    EXPECT_LE(Ground(path[0], path[1]), 2.0f + 1e-3f);
    EXPECT_EQ(car->BodyColliders().size(), path.size());
    EXPECT_NEAR(car->GetPosition().x, 30, 0.05);
    EXPECT_EQ(car->Tail()->position(), Vector3(path[0].x, car->Offset(), path[0].z));
}

TEST_F(CarBodyTest, FoodGrowsTheTargetInStepsAndCarriesTheRest)
{
    Car* car = Spawn(false);
    car->IncLength(99);
    // A growth step needs 100 units of food and adds 0.6. 99 units are only stored, and the next 1
    // completes the step: 3 + 0.6 = 3.6 with nothing left over.
    EXPECT_EQ(car->maxCarLength, 3);
    car->IncLength(1);
    EXPECT_NEAR(car->maxCarLength, 3.6f, 1e-5);
    EXPECT_NEAR(car->carLengthTemponary, 0, 1e-5);

    Car* other = Spawn(false, {30, 0, 30});
    other->IncLength(250);
    // 250 units make two steps, 3 + 2 * 0.6 = 4.2, and 50 stay for later.
    EXPECT_NEAR(other->maxCarLength, 4.2f, 1e-5);
    EXPECT_NEAR(other->carLengthTemponary, 50, 1e-5);
}

TEST_F(CarBodyTest, WidthStepsFollowTheLengthWithinTheirBounds)
{
    Car* big = Spawn(true, {0, 0, 0}, 400);
    EXPECT_NEAR(big->scale, 1.15f, 1e-5);
    // The base radius 1.5 times the scale 1.15. The magnet adds another 1.5 to this radius, and
    // the width is twice it.
    EXPECT_NEAR(big->BodyColliders()[0]->Radius(), 1.725f, 1e-5);
    EXPECT_NEAR(big->HeadCollider()->Radius(), 1.725f, 1e-5);
    EXPECT_NEAR(big->MagnetCollider()->Radius(), 1.5f + 1.725f, 1e-5);
    EXPECT_NEAR(big->CarWidth(), 3.45f, 1e-5);
    // The player's car sets the bonus item size halfway to its own, and the camera at once.
    EXPECT_NEAR(settings->bonusSettings->initialScale, 1.075f, 1e-5);
    EXPECT_NEAR(camera.zoom, 1.15f, 1e-5);
    EXPECT_EQ(camera.recalcs, 1);
    EXPECT_EQ(bonuses.rescales, 1);
    EXPECT_TRUE(big->IsVip);

    Car* huge = Spawn(false, {40, 0, 40}, 100000);
    // The scale stops at 20 above and 1 below. The second huge loss shows that it stays at the
    // lower bound.
    EXPECT_EQ(huge->scale, 20);
    huge->IncLength(-1e7f);
    EXPECT_EQ(huge->scale, 1);
    huge->IncLength(-1e7f);
    EXPECT_EQ(huge->scale, 1);

    // The magnet booster's factor widens the magnet at once.
    big->SetMagnetMultiplier(3);
    EXPECT_NEAR(big->MagnetCollider()->Radius(), 3 * (1.5f + 1.725f), 1e-4);
}

} // namespace
