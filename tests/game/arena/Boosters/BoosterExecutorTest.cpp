/*
 * Checks a car's timed boosters: how long each effect lasts, what it changes while it runs and
 * what it puts back at the end. Where tuning matters, a test sets the record before it spawns the
 * car; it then picks boosters up through the car and steps frames of 0.1 s, so effects end by the
 * passing of game time. Results are read from the car's multipliers and booster count, the player
 * camera's zoom or the minimap camera's culling mask.
 */
#include "game/arena/Car/CarFixture.h"

#include "game/arena/Boosters/BonusMagnetExecutor.h"
#include "game/arena/Boosters/BonusManeuverabilityExecutor.h"
#include "game/arena/Boosters/BonusMultiplierExecutor.h"
#include "game/arena/Boosters/BonusRadarExecutor.h"
#include "game/arena/Boosters/BonusSpeedExecutor.h"
#include "game/arena/Boosters/BonusVisionExecutor.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Map/MapGenerator.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Roadix::BonusBaseExecutor;
using Roadix::Car;
using Roadix::SkinTuning;

// A player record with the active skin's tuning (none unless set).
struct TunedStats : Tests::StatsStandIn {
    std::optional<SkinTuning> GetActiveSkinTuning() const override { return tuning; }
    std::optional<SkinTuning> tuning;
};

class BoosterExecutorTest : public Tests::CarFixture {
protected:
    // Passes null where the death test passes its container, so these tests pick up boosters
    // without any bindings. The stats go in as a pointer to the fixture's member, which lets a
    // test change the tuning per case.
    Car* SpawnTuned(bool isMe, Engine::Vector3 at = {})
    {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<Car>();
        car->Construct(nullptr, *settings, &steering, &bonuses, &tuned, *engine, nullptr, nullptr, &camera);
        car->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, at, 3, isMe ? "Player" : "Bot", isMe);
        return car;
    }
    // Runs whole seconds of 0.1 s frames.
    void Seconds(float s) { Step(0.1f, static_cast<int>(s * 10 + 0.5f)); }
    // A pick-up as a bonus item makes it: the car's running executor of the class, or a new one.
    template <class T> T* PickUp(Car& car, float value)
    {
        // Execute runs on every pick-up, also when the car hands back an executor that is already
        // running; that is what restarts its time.
        auto* executor = static_cast<T*>(car.ApplyBonusBooster<T>());
        executor->Execute(car, value);
        return executor;
    }

    TunedStats tuned;
};

TEST_F(BoosterExecutorTest, DurationsGrowWithThePlayersTuningLevelOnly)
{
    struct Case {
        bool isMe;
        std::optional<int> level;
        float duration;
    };
    // The duration starts at 10 s and gains a quarter of that, 2.5 s, per level: level 4 gives 10
    // + 4 * 2.5 = 20 and level 10 gives 35. No tuning counts as level 0, and bots stay at 10.
    const Case cases[] = {
        {true, std::nullopt, 10}, {true, 0, 10}, {true, 4, 20}, {true, 10, 35}, {false, 4, 10}, {false, 10, 10},
    };
    for (const Case& c : cases) {
        tuned.tuning.reset();
        if (c.level) tuned.tuning = SkinTuning{.speed = *c.level};
        Car* car = SpawnTuned(c.isMe);
        auto* speed = PickUp<Roadix::BonusSpeedExecutor>(*car, 1.5f);
        // A bot's executor still reports the tuned level, 4 or 10 here; only its duration leaves
        // the level out.
        EXPECT_EQ(speed->UpgradeLevel(), c.level.value_or(0)) << c.isMe;
        EXPECT_FLOAT_EQ(speed->Duration(), c.duration) << c.isMe << " level " << c.level.value_or(-1);
        car->Dispose();
        Step();
    }
    // Each executor reads its own field of the tuning record.
    tuned.tuning = SkinTuning{.speed = 0, .rotation = 1, .x5 = 2, .magnet = 3, .radar = 4, .zoom = 5};
    Car* car = SpawnTuned(true);
    // The fields hold different numbers, so an executor that read a neighbour's field would report
    // the wrong level.
    EXPECT_EQ(PickUp<Roadix::BonusManeuverabilityExecutor>(*car, 1.5f)->UpgradeLevel(), 1);
    EXPECT_EQ(PickUp<Roadix::BonusMultiplierExecutor>(*car, 5)->UpgradeLevel(), 2);
    EXPECT_EQ(PickUp<Roadix::BonusMagnetExecutor>(*car, 0)->UpgradeLevel(), 3);
    EXPECT_EQ(PickUp<Roadix::BonusRadarExecutor>(*car, 0)->UpgradeLevel(), 4);
    EXPECT_EQ(PickUp<Roadix::BonusVisionExecutor>(*car, 2)->UpgradeLevel(), 5);
    // The durations follow the live settings.
    settings->bonusSettings->boosterStartDuration = 8;
    settings->bonusSettings->boosterUpgradeInc = 50;
    // No time has passed, so this reaches the radar executor picked up above, and its duration
    // must follow the new settings: 8 s plus 4 s for each of 4 levels, 24 s.
    EXPECT_FLOAT_EQ(PickUp<Roadix::BonusRadarExecutor>(*car, 0)->Duration(), 8 + 0.5f * 8 * 4);
}

TEST_F(BoosterExecutorTest, EachMultiplierHoldsForItsDurationThenReturnsToOne)
{
    tuned.tuning = SkinTuning{.speed = 4};
    Car* car = SpawnTuned(true);
    PickUp<Roadix::BonusSpeedExecutor>(*car, 1.5f);
    PickUp<Roadix::BonusManeuverabilityExecutor>(*car, 1.8f);
    PickUp<Roadix::BonusMultiplierExecutor>(*car, 5);
    EXPECT_EQ(car->BoostersCount(), 3u);
    EXPECT_EQ(car->SpeedMultiplier, 1.5f);
    EXPECT_EQ(car->ManeuverabilityMultiplier, 1.8f);
    EXPECT_EQ(car->FoodMultiplier, 5);

    // The checks sit 0.2 s, two frames, to either side of each end: at 9.8 and 10.2 s, then at
    // 19.8 and 20.2 s. The exact frame on which an effect ends therefore does not matter.
    Seconds(9.8f); // level 0 boosters last 10 s
    EXPECT_EQ(car->ManeuverabilityMultiplier, 1.8f);
    Seconds(0.4f);
    EXPECT_EQ(car->ManeuverabilityMultiplier, 1);
    EXPECT_EQ(car->FoodMultiplier, 1);
    EXPECT_EQ(car->SpeedMultiplier, 1.5f); // level 4: 20 s
    EXPECT_EQ(car->BoostersCount(), 1u);
    Seconds(9.6f);
    EXPECT_EQ(car->SpeedMultiplier, 1.5f);
    Seconds(0.4f);
    EXPECT_EQ(car->SpeedMultiplier, 1);
    EXPECT_EQ(car->BoostersCount(), 0u);
}

TEST_F(BoosterExecutorTest, ARepeatedPickUpRestartsTheRunningEffectWithoutAddingUp)
{
    Car* car = SpawnTuned(false);
    auto* first = PickUp<Roadix::BonusSpeedExecutor>(*car, 1.5f);
    Seconds(8);
    // The first effect has 2 s left here. They are not added to the new 10 s, and the speed is not
    // multiplied again: it stays 1.5 rather than 2.25.
    auto* second = PickUp<Roadix::BonusSpeedExecutor>(*car, 1.5f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(car->BoostersCount(), 1u);
    EXPECT_FLOAT_EQ(second->Duration(), 10);
    Seconds(9.8f); // 17.8 s after the first pick-up: still on
    EXPECT_EQ(car->SpeedMultiplier, 1.5f);
    Seconds(0.4f); // ends 10 s after the second, not 12
    EXPECT_EQ(car->SpeedMultiplier, 1);
    EXPECT_EQ(car->BoostersCount(), 0u);

    // A done executor is dropped; the next pick-up makes a new, running one.
    auto* again = PickUp<Roadix::BonusSpeedExecutor>(*car, 1.5f);
    // The pointer is not compared with the first one: that executor is gone, and a new one may get
    // the same address.
    EXPECT_FALSE(again->IsDone());
    EXPECT_EQ(car->SpeedMultiplier, 1.5f);
}

TEST_F(BoosterExecutorTest, VisionEasesInOverASecondHoldsAndEasesOutAfterTheDuration)
{
    auto* view = Engine::GameObject::Create("PlayerCamera")->AddComponent<Roadix::PlayerCamera>();
    Car* car = SpawnTuned(true);
    Step(0.1f);
    auto* vision = PickUp<Roadix::BonusVisionExecutor>(*car, 2);
    EXPECT_TRUE(vision->IsZoomIn());
    // The multiplier moves by 1 per second, so by 0.1 per frame. At 10.5 s it has narrowed for
    // five or six frames, to 1.5 or 1.4; 1.45 with a tolerance of 0.06 accepts both.
    const std::pair<float, float> timeline[] = {
        // seconds after the pick-up, camera distance multiplier
        {0.5f, 1.5f}, {1.0f, 2.0f}, {5.0f, 2.0f}, {9.9f, 2.0f}, {10.5f, 1.45f},
    };
    float at = 0;
    for (auto [t, expected] : timeline) {
        Seconds(t - at);
        at = t;
        // Within a frame: the narrowing starts in the frame that reaches the duration.
        EXPECT_NEAR(view->zoomMultiplier, expected, 0.06) << t;
        EXPECT_FALSE(vision->IsDone()) << t;
    }
    EXPECT_EQ(car->BoostersCount(), 1u);
    // Zooming out: a new pick-up zooms back in from where it is.
    auto* again = PickUp<Roadix::BonusVisionExecutor>(*car, 2);
    EXPECT_EQ(again, vision);
    EXPECT_TRUE(vision->IsZoomIn());
    EXPECT_FALSE(vision->IsZoomOut());
    // Easing in again from 1.4 or 1.5 takes at most 0.6 s, so 2 is reached exactly.
    Seconds(0.7f);
    EXPECT_EQ(view->zoomMultiplier, 2.0f);
    // 10 s from the second pick-up, then 1 s back to 1: done there.
    Seconds(9.1f);
    EXPECT_EQ(view->zoomMultiplier, 2.0f);
    // This is 10.7 s after the second pick-up, in the middle of easing out, so the booster still
    // counts. The next 0.5 s leads past 11 s, where the zoom is back at 1.
    Seconds(0.9f);
    EXPECT_GT(view->zoomMultiplier, 1.0f);
    EXPECT_LT(view->zoomMultiplier, 2.0f);
    EXPECT_EQ(car->BoostersCount(), 1u);
    Seconds(0.5f);
    EXPECT_EQ(view->zoomMultiplier, 1.0f);
    EXPECT_EQ(car->BoostersCount(), 0u); // done and dropped
}

TEST_F(BoosterExecutorTest, RadarShowsOnlyTheMinimapLayersAndRestoresTheMaskOfItsMaking)
{
    auto* minimap = Engine::GameObject::Create("MinimapCamera")->AddComponent<Engine::Camera>();
    minimap->cullingMask = 0x0000F0FFu;
    Car* car = SpawnTuned(true);
    // The constructor reads the mask, so 0xF0FF is the one to restore, whatever the camera holds
    // when Execute runs.
    Roadix::BonusRadarExecutor radar(minimap);
    minimap->cullingMask = 0x000000FFu; // changed after the executor was made
    radar.Execute(*car, 0);
    // Bits 8, 9 and 13 make 0x2300. The mask is replaced, not extended: adding the bits to 0x00FF
    // would give 0x23FF.
    EXPECT_EQ(minimap->cullingMask, (1u << 8) | (1u << 9) | (1u << 13));
    // The camera now holds the radar mask, so saving the mask again on this second Execute would
    // lose the original.
    radar.Execute(*car, 0);
    EXPECT_EQ(radar.OldMask(), 0x0000F0FFu);
    Seconds(10.2f);
    radar.Tick();
    EXPECT_TRUE(radar.IsDone());
    EXPECT_EQ(minimap->cullingMask, 0x0000F0FFu);
}

TEST_F(BoosterExecutorTest, MagnetWidensTheMagnetCircleBySettingsNotByValue)
{
    Car* car = SpawnTuned(false);
    const float normal = car->MagnetCollider()->Radius();
    PickUp<Roadix::BonusMagnetExecutor>(*car, 7);
    EXPECT_EQ(car->MagnetMultiplier, 3);
    EXPECT_FLOAT_EQ(car->MagnetCollider()->Radius(), normal * 3);
    Seconds(10.2f);
    EXPECT_EQ(car->MagnetMultiplier, 1);
    EXPECT_FLOAT_EQ(car->MagnetCollider()->Radius(), normal);
}

TEST_F(BoosterExecutorTest, ACarsDeathEndsItsBoostersAndRestoresRadarVisionAndMagnet)
{
    auto* minimap = Engine::GameObject::Create("MinimapCamera")->AddComponent<Engine::Camera>();
    minimap->cullingMask = 0x00000F0Fu;
    auto* playerCamera = Engine::GameObject::Create("PlayerCamera")->AddComponent<Roadix::PlayerCamera>();
    // The executors come from the scene's container, as the bonus installer binds them.
    Di::Container container;
    // Bound under an id, by which the radar executor gets this camera; the OldMask check below
    // confirms it with the camera's own 0x0F0F.
    container.Bind<Engine::Camera>().WithId(Roadix::MapGenerator::kMinimapCameraId).FromInstance(*minimap);
    container.Bind<Roadix::BonusRadarExecutor>().AsTransient();
    container.Bind<Roadix::BonusMagnetExecutor>().AsTransient();
    container.Bind<Roadix::BonusVisionExecutor>().AsTransient();
    container.ResolveRoots();
    auto* car = Engine::GameObject::Create("Car")->AddComponent<Car>();
    car->Construct(&container, *settings, &steering, &bonuses, &tuned, *engine, nullptr, nullptr, &camera);
    car->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, {}, 3, "Player", true);
    PickUp<Roadix::BonusMagnetExecutor>(*car, 0);
    auto* radar = PickUp<Roadix::BonusRadarExecutor>(*car, 0);
    EXPECT_EQ(radar->OldMask(), 0x00000F0Fu);
    auto* vision = PickUp<Roadix::BonusVisionExecutor>(*car, 2);
    Seconds(2);
    // Asserted first, because the checks after the death would prove nothing if zoom and mask had
    // never changed.
    ASSERT_EQ(playerCamera->zoomMultiplier, 2);
    ASSERT_NE(minimap->cullingMask, 0x00000F0Fu);
    EXPECT_EQ(car->MagnetMultiplier, 3);

    // No frame runs between the death and the checks, so Die itself has to undo the effects. The
    // zoom drops to 1 at once instead of easing for a second.
    car->Die(nullptr);
    EXPECT_EQ(car->MagnetMultiplier, 1);
    EXPECT_EQ(minimap->cullingMask, 0x00000F0Fu);
    EXPECT_EQ(playerCamera->zoomMultiplier, 1);
    EXPECT_TRUE(vision->IsDone());
    EXPECT_EQ(car->BoostersCount(), 0u);
}

} // namespace
