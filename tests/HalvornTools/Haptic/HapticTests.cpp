/*
 * Tests vibration requests against a virtual SDL controller that records each rumble, so no
 * hardware is needed. A request passes through the stored on/off choice and the check for a usable
 * controller before it reaches the pad, and it can be logged on the way. The fixture starts SDL's
 * controller subsystem for each test and closes the engine's controllers before stopping it. A
 * separate test checks the tables of durations and impact styles.
 */
#include "platform/engine/sdl/ControllerRumble.h"
#include "HalvornTools/Haptic/Haptic.h"
#include "HalvornTools/Prefs/PrefsUtils.h"

#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace HalvornTools;

// A controller SDL sees as real: attached through SDL's virtual joystick driver, recording
// every rumble it is asked for.
class VirtualController {
public:
    VirtualController()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        // SDL hands this pointer back to the callback, so the object must stay at the same address
        // while it is attached.
        desc.userdata = this;
        // SDL takes a plain function pointer, so the lambda captures nothing and finds the object
        // through its first argument. Returning 0 reports success.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualController*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualController()
    {
        // The engine lets go of its open controllers before the device behind them is detached.
        Engine::ControllerRumble::CloseAll();
        if (index >= 0) SDL_JoystickDetachVirtual(index);
    }
    // Rumbles that started (SDL stops one with a zero rumble when its time is up).
    int started() const
    {
        int count = 0;
        // A pair counts when either motor is above zero: {0, 500} adds one, the stopping {0, 0}
        // adds none.
        for (auto [low, high] : rumbles) count += low > 0 || high > 0;
        return count;
    }

    int index = -1;
    std::vector<std::pair<Uint16, Uint16>> rumbles;
};

class HapticTest : public Tests::EngineFixture {
protected:
    void SetUp() override
    {
        // Set before the subsystem starts, since its joystick drivers are started there.
        setenv("SDL_JOYSTICK_VIRTUAL", "1", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        HapticSettings::ResetInstance();
    }
    void TearDown() override
    {
        // Closing comes before SDL_QuitSubSystem, which frees open controllers itself and would
        // leave the engine holding freed ones.
        Engine::ControllerRumble::CloseAll();
        HapticSettings::ResetInstance();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        EngineFixture::TearDown();
    }
    int VibrateLines(const std::string& text) { return logs.CountContaining(Engine::LogType::Log, text); }
};

TEST_F(HapticTest, FreshInstallWithARumbleControllerVibratesAtTheDefaultStrength)
{
    VirtualController pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    EXPECT_TRUE(Haptic::available());
    // Nothing has been stored yet, so an absent choice counts as on.
    EXPECT_TRUE(Haptic::on());
    Haptic::Vibrate();
    EXPECT_EQ(pad.started(), 1);
    EXPECT_EQ(VibrateLines("Haptic.Vibrate"), 0); // logging is off by default
}

TEST_F(HapticTest, SwitchedOffLogsTheRequestAndPlaysNothing)
{
    VirtualController pad;
    HapticSettings::instance().log = true;
    Haptic::SetOn(false);
    Haptic::Vibrate(HapticType::Heavy);
    EXPECT_EQ(pad.started(), 0);
    // The request is logged even though it is not played, together with the state that stopped it.
    EXPECT_EQ(VibrateLines("Haptic.Vibrate(Heavy) called (enabled=False)"), 1);

    Haptic::SetOn(true);
    Haptic::Vibrate();
    EXPECT_EQ(pad.started(), 1);
    EXPECT_EQ(VibrateLines("Haptic.Vibrate(Medium) called (enabled=True)"), 1);
}

TEST_F(HapticTest, WithoutARumbleControllerItIsOffButTheChoiceIsStored)
{
    EXPECT_FALSE(Haptic::available());
    EXPECT_FALSE(Haptic::on());
    Haptic::SetOn(false);
    // The fallback is the opposite of the expected value, here and two lines below, so a choice
    // that was not stored would fail.
    EXPECT_FALSE(PrefsUtils::GetBool(Haptic::PrefsKey, true));
    Haptic::SetOn(true);
    EXPECT_TRUE(PrefsUtils::GetBool(Haptic::PrefsKey, false));
    // The stored choice is on, but without a controller the result is still off.
    EXPECT_FALSE(Haptic::on());
    EXPECT_NO_THROW(Haptic::Vibrate());
}

TEST_F(HapticTest, ControllersFreedByAStoppedControllerSubsystemAreForgotten)
{
    {
        VirtualController pad;
        ASSERT_TRUE(Haptic::available()); // opens the pad
        // Stopping the subsystem frees every open controller (and the virtual pad with it).
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // The pad opened above was freed with the subsystem, so this must look again and not use
        // the old pointer.
        EXPECT_FALSE(Haptic::available());
        HapticSettings::instance().log = true;
        EXPECT_NO_THROW(Haptic::Vibrate());
        EXPECT_EQ(VibrateLines("Haptic.Vibrate(Medium) called (enabled=False)"), 1);
    }
}

TEST(HapticTables, DurationsAndImpactStyles)
{
    struct Case {
        int type;
        std::int64_t ms;
        ImpactStyle style;
    };
    // The values 5 and -1 have no name of their own and fall into the Heavy row: 60 ms and the
    // Heavy style.
    for (auto c : {Case{0, 40, ImpactStyle::Light}, Case{1, 50, ImpactStyle::Medium}, Case{2, 60, ImpactStyle::Heavy},
                   Case{5, 60, ImpactStyle::Heavy}, Case{-1, 60, ImpactStyle::Heavy}}) {
        auto type = static_cast<HapticType>(c.type);
        EXPECT_EQ(Haptic::GetAndroidMS(type), c.ms) << c.type;
        EXPECT_EQ(HapticTypeUtils::ToIOSType(type), c.style) << c.type;
        EXPECT_FALSE(Haptic::SpecialCaseForOldIPhone(type));
    }
    // A value without a name is printed as its number.
    EXPECT_EQ(ToString(static_cast<HapticType>(5)), "5");
}

} // namespace
