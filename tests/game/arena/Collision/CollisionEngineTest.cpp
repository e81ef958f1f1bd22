#include "game/arena/Collision/CollisionEngine.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/Utils/DebugDraw.h"
#include "game/arena/Collision/CollisionLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Roadix;
using Engine::Vector3;
using L = CollisionLayers;
using Circle = std::shared_ptr<CollisionEngineCircleCollider>;

struct Thing : IInteractable {
    void Interact(ICar*) override {}
    void Kill() { SetInteractableAlive(false); }
};

class CollisionEngineTest : public ::testing::Test {
protected:
    // A callback that records the owner names it is handed.
    CollisionCallback Record(std::vector<std::string>& into)
    {
        return [this, &into](CollisionEngineCollider& other) { into.push_back(NameOf(other)); };
    }
    std::string NameOf(const CollisionEngineCollider& collider) { return collider.Tag; }
    Circle Make(const std::string& tag, IInteractable* owner, Vector3 at, float radius, bool isStatic, int layer,
                int mask, CollisionCallback action = nullptr)
    {
        Circle c = engine.CreateCircleCollider(owner, at, radius, std::move(action), isStatic, layer, mask);
        c->Tag = tag;
        return c;
    }

    CollisionEngine engine{5, 100, 100};
    Thing a, b, c;
};

TEST_F(CollisionEngineTest, GridCoversTheMapWithOneCellOfMarginAndFilesCirclesByTheirBox)
{
    EXPECT_EQ(engine.nodesWidthCount(), 42);
    EXPECT_EQ(engine.nodesHeightCount(), 42);
    EXPECT_EQ(engine.mapWidth(), 105);
    EXPECT_EQ(CollisionEngine(4, 10, 10).nodesWidthCount(), 7); // 28 / 4 leaves nothing over
    EXPECT_EQ(CollisionEngine(3, 10, 10).nodesWidthCount(), 9); // 26 / 3 leaves a rest
    // Cells are named in 16 bits: 32,767 a side at most, one more fails instead of wrapping.
    EXPECT_EQ(CollisionEngine(1, 16382.5f, 1).nodesWidthCount(), 32767);
    EXPECT_THROW(CollisionEngine(1, 16383, 1), std::length_error);

    Circle origin = Make("o", &a, {0, 7, 0}, 1.5f, true, L::kSolid, -1);
    EXPECT_EQ(origin->Center(), Vector3(0, 0, 0)); // the given y is dropped
    EXPECT_EQ(origin->MinAABB, (CollisionEngineNode::Index{20, 20}));
    EXPECT_EQ(origin->MaxAABB, (CollisionEngineNode::Index{21, 21}));
    EXPECT_EQ(engine.Node(20, 21).colliders.size(), 1u);
    EXPECT_TRUE(engine.Node(22, 21).IsEmpty());

    // Far outside: an empty range, no cell; it neither touches nor is touched.
    std::vector<std::string> farHeard, nearHeard;
    Circle far = Make("far", &b, {-200, 0, 0}, 1.5f, false, L::kSensor, -1, Record(farHeard));
    EXPECT_GT(far->MinAABB.x, far->MaxAABB.x);
    Circle near = Make("near", &c, {-200, 0, 0}, 1.5f, false, L::kSensor, -1, Record(nearHeard));
    engine.Tick();
    EXPECT_TRUE(farHeard.empty());
    EXPECT_TRUE(nearHeard.empty());
    far->SetCenter({1e30f, 0, std::nanf("")}); // broken positions give an empty range too
    EXPECT_GT(far->MinAABB.x, far->MaxAABB.x);
}

TEST_F(CollisionEngineTest, MasksOwnersAndIgnoreSetsDecideWhoTouches)
{
    std::vector<std::string> head, magnet, sensor;
    Thing item;
    // All inside the one cell 0..5 x 0..5, so every pair shares exactly one cell.
    Make("body of a", &a, {2, 0, 2}, 0.5f, true, L::kSolid, -1);
    Make("body of b", &b, {2.5f, 0, 2}, 0.5f, true, L::kSolid, -1);
    Make("item", &item, {2, 0, 2.5f}, 0.5f, true, L::kBonus, -1);
    Make("head of b", &b, {3, 0, 2.5f}, 1, false, L::kCarHead, L::kSolid, Record(head));
    Make("magnet of b", &b, {3, 0, 2.5f}, 1, false, L::kSensor, L::kBonus, Record(magnet));
    Circle sense = Make("sense of c", &c, {2.5f, 0, 2.5f}, 1.5f, false, L::kSensor, -1, Record(sensor));
    engine.Tick();
    // The head sees layer 11 of other owners only (not its own body, not the other head).
    EXPECT_EQ(head, std::vector<std::string>{"body of a"});
    EXPECT_EQ(magnet, std::vector<std::string>{"item"});
    // Mask -1 sees every layer, static and active alike.
    EXPECT_EQ(sensor, (std::vector<std::string>{"body of a", "body of b", "item", "head of b", "magnet of b"}));

    sensor.clear();
    sense->IgnoreCollision(sense.get()); // itself: never anyway
    sense->SetActiveLayer(L::kCarHead);
    engine.Tick();
    EXPECT_EQ(sensor, std::vector<std::string>{"head of b"});
}

TEST_F(CollisionEngineTest, APairIsReportedOncePerSharedCellEveryTick)
{
    std::vector<std::string> magnet;
    // Both straddle the cell corner at (0, 0) -> cells 20..21 x 20..21 each.
    Make("item", &a, {0, 0, 0}, 1, true, L::kBonus, -1);
    Make("magnet", &b, {0.2f, 0, 0.2f}, 1.5f, false, L::kSensor, L::kBonus, Record(magnet));
    engine.Tick();
    EXPECT_EQ(magnet.size(), 4u);
    engine.Tick();
    EXPECT_EQ(magnet.size(), 8u); // no begin or end of contact
}

TEST_F(CollisionEngineTest, ContactsUseAllThreeCoordinatesButCellsOnlyTheGround)
{
    std::vector<std::string> heard;
    Make("item", &a, {11, 0, 12.5f}, 1, true, L::kBonus, -1);
    Circle magnet = Make("magnet", &b, {13.5f, 0, 12.5f}, 1.5f, false, L::kSensor, -1, Record(heard));
    engine.Tick();
    EXPECT_EQ(heard.size(), 1u); // 2.5 apart, reach 2.5: touching counts
    const auto min = magnet->MinAABB;
    magnet->SetCenter({13.5f, 1, 12.5f});
    EXPECT_EQ(magnet->MinAABB, min);
    engine.Tick();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CollisionEngineTest, RemovalOutsideATickStaysTouchableForTheNextTickOnly)
{
    std::vector<std::string> heard;
    Circle item = Make("item", &a, {32, 0, 32}, 1, true, L::kBonus, -1);
    Make("magnet", &b, {32, 0, 33}, 1, false, L::kSensor, -1, Record(heard));
    auto itemFiled = [&] { return engine.Node(27, 27).Contains(item.get()); };
    engine.RemoveCollider(item);
    engine.RemoveCollider(item); // twice: harmless
    EXPECT_TRUE(item->IsRemoved);
    EXPECT_EQ(engine.collidersCount(), 1u);
    EXPECT_EQ(engine.removeQueueCount(), 1u);
    EXPECT_TRUE(itemFiled());
    engine.Tick();
    // Mended: a removed collider is not touched any more, although still filed until the step.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(engine.removeQueueCount(), 0u);
    EXPECT_FALSE(itemFiled());
    item->SetCenter({32.5f, 0, 32}); // a retired collider is never filed again
    EXPECT_FALSE(itemFiled());
    engine.Tick();
    EXPECT_TRUE(heard.empty());
}

TEST_F(CollisionEngineTest, CallbacksMayRemoveMoveAndAddCollidersMidWalk)
{
    std::vector<std::string> heard;
    // Cell (31, 31) covers 50..55 on both axes.
    Circle first = Make("first", &a, {52, 0, 52}, 0.5f, true, L::kBonus, -1);
    Circle second = Make("second", &b, {52.5f, 0, 52}, 0.5f, true, L::kBonus, -1);
    Circle third = Make("third", &c, {52, 0, 52.5f}, 0.5f, true, L::kBonus, -1);
    Thing owner, extra;
    Circle added;
    Circle magnet;
    magnet = Make("magnet", &owner, {52.5f, 0, 52.5f}, 1, false, L::kSensor, -1, [&](CollisionEngineCollider& other) {
        heard.push_back(other.Tag);
        if (other.Tag == "first" && !added) {
            engine.RemoveCollider(second);        // another one: gone for the rest of the walk
            third->SetCenter({80, 0, 80});        // moved out of this cell
            added = Make("added", &extra, {52.5f, 0, 52.5f}, 0.5f, true, L::kBonus, -1);
        }
    });
    engine.Tick();
    // "second" is removed, "third" has moved away and fails the contact test, and "added"
    // joined the cell after the rest of it was copied: it is first met next tick.
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    heard.clear();
    engine.Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(engine.Node(31, 31).colliders.size(), 3u); // first, magnet, added
}

TEST_F(CollisionEngineTest, ARefiledColliderGoesToTheEndOfTheCellsItStaysIn)
{
    std::vector<std::string> heard;
    // Cell (31, 31) covers 50..55 on both axes; the sensor's range is that one cell.
    Circle p = Make("p", &a, {52, 0, 52}, 0.5f, true, L::kBonus, -1);
    Make("q", &b, {52.5f, 0, 52}, 0.5f, true, L::kBonus, -1);
    Make("r", &c, {52, 0, 52.5f}, 0.5f, true, L::kBonus, -1);
    Thing owner;
    Make("sensor", &owner, {53, 0, 52.5f}, 1.9f, false, L::kSensor, -1, Record(heard));
    engine.Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"p", "q", "r"}));
    // Now over cells 30..31 along x: out of (31, 31) and in again. The cell's last entry
    // (the sensor) takes its place, and p comes after r.
    p->SetRadius(1.2f);
    p->SetCenter({50.2f, 0, 52});
    EXPECT_EQ(p->MinAABB.x, 30);
    heard.clear();
    engine.Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"q", "r", "p"}));
}

TEST_F(CollisionEngineTest, AWalkerItsOwnCallbackMovesMeetsTheRestInTheirFirstCellOfItsNewRange)
{
    std::vector<std::string> heard;
    Make("a", &a, {-0.5f, 0, -0.5f}, 0.2f, true, L::kBonus, -1); // cell (20, 20) only
    Make("d", &b, {0, 0, 3}, 0.5f, true, L::kBonus, -1);         // cells 20..21 x 21
    Thing owner;
    Circle walker;
    walker = Make("walker", &owner, {0, 0, 0}, 1, false, L::kSensor, -1, [&](CollisionEngineCollider& other) {
        heard.push_back(other.Tag);
        if (other.Tag == "a") walker->SetCenter({1.2f, 0, 3}); // now cell (21, 21) only, touching d
    });
    engine.Tick();
    // d shares one cell with the new range, so it is met once, in (21, 21), not in (20, 21)
    // which the walk still passes.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "d"}));
}

TEST_F(CollisionEngineTest, AColliderRemovedInItsOwnCallbackStopsWalking)
{
    int calls = 0;
    Make("x", &a, {0, 0, 0}, 1, true, L::kSolid, -1);
    Make("y", &b, {0.1f, 0, 0}, 1, true, L::kSolid, -1);
    Thing owner;
    Circle head;
    head = Make("head", &owner, {0.2f, 0, 0.2f}, 1, false, L::kCarHead, L::kSolid, [&](CollisionEngineCollider&) {
        ++calls;
        engine.RemoveCollider(head);
    });
    engine.Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.activeCollidersCount(), 0u);
}

TEST_F(CollisionEngineTest, OwnersThatAreGoneOrDeadAreNotReported)
{
    std::vector<std::string> heard;
    auto doomed = std::make_unique<Thing>();
    Make("doomed", doomed.get(), {2, 0, 2}, 0.5f, true, L::kSolid, -1);
    Make("dead", &a, {2.5f, 0, 2}, 0.5f, true, L::kSolid, -1);
    Make("plain", nullptr, {2, 0, 2.5f}, 0.5f, true, L::kSolid, -1);
    Make("head", &b, {2.5f, 0, 2.5f}, 1, false, L::kCarHead, L::kSolid, Record(heard));
    a.Kill();
    doomed.reset();
    engine.Tick();
    EXPECT_EQ(heard, std::vector<std::string>{"plain"});
}

TEST_F(CollisionEngineTest, ACircleThatLivesOnAfterItsEngineIsSafe)
{
    Circle kept;
    {
        CollisionEngine local(5, 10, 10);
        kept = local.CreateCircleCollider(&a, {0, 0, 0}, 1, nullptr, true, L::kSolid, -1);
    }
    kept->SetCenter({3, 0, 3});
    EXPECT_EQ(kept->Center(), Vector3(3, 0, 3));
}

TEST_F(CollisionEngineTest, AColliderWithoutAShapeFailsItsShapeOperations)
{
    CollisionEngineCollider bare(true, nullptr);
    EXPECT_THROW(bare.CalcAABB(), std::logic_error);
    EXPECT_THROW(bare.DrawDebug(), std::logic_error);
    Circle circle = Make("c", &a, {0, 0, 0}, 1, true, L::kSolid, -1);
    EXPECT_THROW(bare.CheckForIntersect(*circle), std::logic_error);
    EXPECT_THROW(circle->CheckForIntersect(bare), std::logic_error);
}

// Every tick of a crowd that moves, leaves and arrives on an oblong grid, the engine must
// report each touching pair (active, other) once per cell their ranges share, and count
// every report, as a test of all pairs finds them.
TEST(CollisionEngineCrowdTest, ReportsWhatATestOfAllPairsFindsAsTheCrowdMoves)
{
    CollisionEngine engine(5, 30, 20); // 14 x 10 cells
    ASSERT_NE(engine.nodesWidthCount(), engine.nodesHeightCount());
    std::uint32_t seed = 12345;
    auto next = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    using Pair = std::pair<std::string, std::string>;
    std::map<Pair, int> heard;
    std::vector<Circle> circles;
    int made = 0;
    auto add = [&](bool isStatic) {
        const std::string tag = (isStatic ? "s" : "a") + std::to_string(made++);
        CollisionCallback record = [&heard, tag](CollisionEngineCollider& other) { ++heard[{tag, other.Tag}]; };
        // A few beyond the map's edge, where ranges are cut at the grid's border.
        Circle c = engine.CreateCircleCollider(nullptr, {next(-38, 38), 0, next(-28, 28)}, next(0.3f, 6),
                                               isStatic ? nullptr : record, isStatic, L::kSolid, -1);
        c->Tag = tag;
        circles.push_back(c);
    };
    for (int i = 0; i < 60; ++i) add(true);
    for (int i = 0; i < 16; ++i) add(false);

    auto expected = [&] {
        std::map<Pair, int> pairs;
        for (const Circle& walker : circles) {
            if (walker->IsStatic() || walker->IsRemoved) continue;
            for (const Circle& other : circles) {
                if (other == walker || other->IsRemoved) continue;
                const Vector3 d = walker->Center() - other->Center();
                const float reach = walker->Radius() + other->Radius();
                if (d.sqrMagnitude() > reach * reach) continue;
                const int columns = std::min(walker->MaxAABB.x, other->MaxAABB.x) -
                                    std::max(walker->MinAABB.x, other->MinAABB.x) + 1;
                const int rows = std::min(walker->MaxAABB.y, other->MaxAABB.y) -
                                 std::max(walker->MinAABB.y, other->MinAABB.y) + 1;
                if (columns > 0 && rows > 0) pairs[{walker->Tag, other->Tag}] = columns * rows;
            }
        }
        return pairs;
    };
    std::uint64_t reportsBefore = 0;
    for (int tick = 0; tick < 40; ++tick) {
        for (std::size_t i = 0; i < circles.size(); ++i) {
            Circle& c = circles[i];
            if (c->IsRemoved) continue;
            if (!c->IsStatic() || (i + tick) % 3 == 0) {
                const Vector3 at = c->Center();
                c->SetCenter({at.x + next(-4, 4), 0, at.z + next(-4, 4)});
            }
            if ((i + tick) % 7 == 0) c->SetRadius(next(0.3f, 6));
        }
        // Some leave (still filed until the removal step, but never touched) and some arrive.
        for (int k = 0; k < 3; ++k) engine.RemoveCollider(circles[static_cast<std::size_t>(next(0, 75.99f))]);
        add(true);
        if (tick % 4 == 0) add(false);
        const std::map<Pair, int> want = expected();
        heard.clear();
        engine.Tick();
        ASSERT_EQ(heard, want) << "tick " << tick;
        int calls = 0;
        for (const auto& [pair, times] : heard) calls += times;
        EXPECT_EQ(engine.ContactsReported() - reportsBefore, static_cast<std::uint64_t>(calls));
        reportsBefore = engine.ContactsReported();
    }
}

class CollisionEngineSettingsTest : public Tests::CoreFixture {
protected:
    CollisionEngineSettingsTest() { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }
    ~CollisionEngineSettingsTest() override { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }
};

TEST_F(CollisionEngineSettingsTest, TheGridIsTakenOnceAndTheSwitchHoldsContactsAndRemovals)
{
    Settings* settings = Settings::CreateSceneObject();
    settings->mapSettings->mapWidth = 50;
    CollisionEngine engine(*settings);
    settings->mapSettings->mapWidth = 500; // no effect any more
    EXPECT_EQ(engine.nodesWidthCount(), 22);
    EXPECT_EQ(engine.nodesHeightCount(), 42);

    Thing item, car;
    int calls = 0;
    auto target = engine.CreateCircleCollider(&item, {0, 0, 0}, 1, nullptr, true, L::kBonus, -1);
    auto gone = engine.CreateCircleCollider(&item, {9, 0, 9}, 1, nullptr, true, L::kBonus, -1);
    engine.CreateCircleCollider(&car, {0, 0, 0}, 1, [&](CollisionEngineCollider&) { ++calls; }, false, L::kSensor, -1);
    settings->optimizationSettings->disableCollisionEngine = true;
    engine.RemoveCollider(gone);
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.removeQueueCount(), 1u);
    settings->optimizationSettings->disableCollisionEngine = false;
    engine.Tick();
    EXPECT_EQ(calls, 4); // the two share four cells at the origin
    EXPECT_EQ(engine.removeQueueCount(), 0u);

    // Outlines: 12 segments per circle, once per cell holding it, and the cell's square.
    auto solid = engine.CreateCircleCollider(&car, {12.5f, 0, 12.5f}, 1, nullptr, true, L::kSolid, -1);
    engine.RemoveCollider(target);
    engine.Tick(); // only the solid circle (one cell) and the sensor (four cells) are left
    HalvornTools::DebugDraw::Clear();
    settings->debugSettings->showNodes = true;
    engine.Tick();
    EXPECT_EQ(HalvornTools::DebugDraw::lines().size(), 12u + 4u + 4 * (12u + 4u));
    HalvornTools::DebugDraw::Clear();
    settings->debugSettings->showColliders = true; // both switches: drawn twice
    engine.Tick();
    EXPECT_EQ(HalvornTools::DebugDraw::lines().size(), 2 * (12u + 4u + 4 * (12u + 4u)));
    HalvornTools::DebugDraw::Clear();
}

} // namespace
