/*
 * Drives the power-up icons of the HUD through timing out, row layout, the death of the player's
 * car and booster pick-ups. A table built once holds, for each kind, small functions that read the
 * live view, so the tests can loop over the kinds without knowing the view classes. Icons are
 * raised either directly through the UI or by letting a car take a booster from the map.
 */
#include "HudFixture.h"

#include "game/arena/Boosters/BonusBaseExecutor.h"
#include "game/meta/Hud/MagnetePowerUpIconView.h"
#include "game/meta/Hud/RadarPowerUpIconView.h"
#include "game/meta/Hud/RotationPowerUpIconView.h"
#include "game/meta/Hud/SpeedPowerUpIconView.h"
#include "game/meta/Hud/X5PowerUpIconView.h"
#include "game/meta/Hud/ZoomPowerUpIconView.h"
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace Roadix;

// What a test reads of one kind's icon.
struct Icon {
    const char* name;
    PowerUpIcon kind;
    BonusType booster;
    std::function<bool()> shown;
    std::function<float()> fill;
    std::function<float()> duration;
    std::function<Engine::GameObject*()> slot;
};

// Builds the table entry for one view class. The stored functions look the view up at each call
// instead of keeping a pointer, because the table is filled during static initialization, before a
// test has made a scene. They may therefore be called only while the view exists.
template <class TView> Icon IconOf(const char* name, PowerUpIcon kind, BonusType booster)
{
    const auto view = [] { return TView::instance().Get(); };
    return Icon{name,
                kind,
                booster,
                [view] { return view()->isShow && view()->activeParent->activeSelf() && !view()->layoutElement->ignoreLayout; },
                [view] { return view()->fillingSprite->fillAmount; },
                [view] { return view()->duration; },
                [view] { return view()->gameObject(); }};
}

const Icon kIcons[] = {
    IconOf<MagnetePowerUpIconView>("magnet", PowerUpIcon::Magnet, BonusType::Magnet),
    IconOf<RadarPowerUpIconView>("radar", PowerUpIcon::Radar, BonusType::Radar),
    IconOf<RotationPowerUpIconView>("rotation", PowerUpIcon::Rotation, BonusType::Maneuverability),
    IconOf<SpeedPowerUpIconView>("speed", PowerUpIcon::Speed, BonusType::Speed),
    IconOf<X5PowerUpIconView>("x5", PowerUpIcon::X5, BonusType::Multiplier),
    IconOf<ZoomPowerUpIconView>("zoom", PowerUpIcon::Zoom, BonusType::Vision),
};

const Icon& IconFor(PowerUpIcon kind)
{
    for (const Icon& icon : kIcons)
        if (icon.kind == kind) return icon;
    // Reached only when a kind has no table entry; throwing avoids returning a reference to
    // nothing.
    throw std::logic_error("no such icon");
}

class PowerUpIconViewTest : public Tests::HudFixture {
protected:
    // A booster of that kind lying on the map, taken by the car: touched, flown, arrived.
    void PickUp(BonusType type, Car& car)
    {
        BonusBase* booster = RestingBonus(type);
        // A failed assertion leaves this helper only; the calling test runs on.
        ASSERT_NE(booster, nullptr) << static_cast<int>(type);
        booster->Interact(&car);
        booster->MagnetComplete();
    }
};

TEST_F(PowerUpIconViewTest, AnIconShownForTenSecondsEmptiesAndHidesAndLeavesTheRow)
{
    StartMatch();
    for (const Icon& icon : kIcons) EXPECT_FALSE(icon.shown()) << icon.name;
    const Icon& speed = IconFor(PowerUpIcon::Speed);
    ui->ShowPowerUpIcon(PowerUpIcon::Speed, 10);
    EXPECT_TRUE(speed.shown());
    EXPECT_FLOAT_EQ(speed.fill(), 1);
    Step(0.1f, 25);
    // 25 steps of 0.1 s use 2.5 of the 10 s, leaving 0.75. One step is worth 0.01 of the fill, so
    // the tolerance allows for being one step off.
    EXPECT_NEAR(speed.fill(), 0.75f, 0.011f);
    Step(0.1f, 50);
    EXPECT_NEAR(speed.fill(), 0.25f, 0.011f);
    EXPECT_TRUE(speed.shown());
    // 7.5 s have gone; 26 more steps reach 10.1 s, just past the end.
    Step(0.1f, 26);
    EXPECT_FALSE(speed.shown());
    for (const Icon& icon : kIcons) EXPECT_FALSE(icon.shown()) << icon.name;

    // Two shown icons sit side by side in the middle of the row; the hidden ones take no room.
    ui->ShowPowerUpIcon(PowerUpIcon::Magnet, 10);
    ui->ShowPowerUpIcon(PowerUpIcon::Zoom, 10);
    Frame();
    // Corners 0 and 2 lie diagonally opposite, so their mean x is the middle.
    const auto centre = [](Engine::GameObject* object) {
        const auto corners = Engine::UI::RectTransform::Of(object)->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    const float magnet = centre(IconFor(PowerUpIcon::Magnet).slot());
    const float zoom = centre(IconFor(PowerUpIcon::Zoom).slot());
    const float row = centre(IconFor(PowerUpIcon::Magnet).slot()->transform()->parent()->gameObject());
    EXPECT_NEAR(zoom - magnet, 84, 1);
    EXPECT_NEAR((zoom + magnet) / 2, row, 1);
}

TEST_F(PowerUpIconViewTest, EveryShownIconHidesTheFrameAfterThePlayersCarDies)
{
    StartMatch();
    // 20 s against the half second that follows, so the icons cannot have hidden by running out.
    for (const Icon& icon : kIcons) ui->ShowPowerUpIcon(icon.kind, 20);
    Step(0.1f, 5);
    for (const Icon& icon : kIcons) EXPECT_TRUE(icon.shown()) << icon.name;
    Car* car = manager->playerCar();
    // StartMatch made the car immortal for the rest of the test; without this reset the death
    // would not be a fair trial.
    car->immortalTime = 0;
    car->Die(nullptr);
    Frame();
    for (const Icon& icon : kIcons) EXPECT_FALSE(icon.shown()) << icon.name;
}

// Each booster the player's car takes shows its own icon for the booster's duration; a
// computer car's boosters show none.
TEST_F(PowerUpIconViewTest, ThePlayersBoosterPickUpShowsItsIconAndABotsDoesNot)
{
    StartMatch();
    Car* bot = Bots().front();
    // The bot goes first: once the player has taken a booster its icon stays up, and the checks
    // for no icon would fail.
    for (const Icon& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        PickUp(icon.booster, *bot);
        Frame();
        EXPECT_FALSE(icon.shown());
    }
    for (const Icon& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        PickUp(icon.booster, *manager->playerCar());
        EXPECT_TRUE(icon.shown());
        EXPECT_FLOAT_EQ(icon.duration(), 10); // tuning level 0
    }
}

} // namespace
