/*
 * Flips the switches of the optimization page and checks what they change: the shared settings,
 * the follow camera, shadow quality, screen size, the frame-rate counter and the collision engine.
 * Most tests go through the toggles, so the link from toggle to handler is covered too; some call
 * a handler directly to repeat a state the toggle already has. Switches that stop something must
 * also bring back the earlier state, so those tests run on and then off. The last test leaves the
 * page aside and times the frame-rate label.
 */
#include "game/arena/Debug/OptimizationDebug.h"

#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Debug/FpsCounter.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/QualitySettings.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using Engine::ShadowQuality;
using Engine::Vector3;
using Engine::UI::Toggle;

// The arena's settings, a follow camera and the page, made from its template.
class OptimizationDebugTest : public Tests::UIFixture {
protected:
    OptimizationDebugTest() : UIFixture(2560, 1440)
    {
        // Both resets clear static state, so they come before the settings and the page are built
        // and again in the destructor; otherwise a shadow level or balance value set by one test
        // would reach the next.
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Engine::QualitySettings::ResetForTests();
        settings = Settings::CreateSceneObject();
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->tag = Engine::Camera::kMainCameraTag;
        eye->AddComponent<Engine::Camera>();
        // The object stays inactive until PlayerCamera has been added and given its settings, so
        // whatever the component does on activation finds them in place.
        eye->SetActive(false);
        camera = eye->AddComponent<PlayerCamera>();
        camera->settings = Engine::Ref<Settings>(settings);
        eye->SetActive(true);
        // The page is instantiated by name, so its template has to be registered first.
        OptimizationDebug::RegisterTemplate();
        page = Engine::Templates::Instantiate(OptimizationDebug::kTemplateName, canvas->transform())
                   ->GetComponent<OptimizationDebug>();
    }
    ~OptimizationDebugTest() override
    {
        Engine::QualitySettings::ResetForTests();
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }
    static void Set(const Engine::Ref<Toggle>& toggle, bool on) { toggle.Get()->SetIsOn(on); }

    Settings* settings = nullptr;
    PlayerCamera* camera = nullptr;
    OptimizationDebug* page = nullptr;
};

TEST_F(OptimizationDebugTest, ThePageSitsInItsOwnTabWithEverySwitchOff)
{
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->whereToShow().tab, "Optimization");
    EXPECT_EQ(page->whereToShow().module, "Optimization");
    for (const auto* toggle : {&page->showFpsToggle, &page->stopAllMotionsToggle, &page->dontDrawBodyToggle,
                               &page->disableBonusManagerToggle, &page->disableCollisionEngineToggle,
                               &page->lowGraphicsMode, &page->shadowsOff}) {
        // Fatal on purpose: a toggle that the template left unset stops the test here, before the
        // next line goes through it.
        ASSERT_TRUE(toggle->Get());
        EXPECT_FALSE(toggle->Get()->isOn());
    }
}

TEST_F(OptimizationDebugTest, StoppingAllMotionsKeepsTheSpeedToRestoreItExactlyAndPausesTheCamera)
{
    settings->carSettings->MoveSpeed = 13.37f;
    Set(page->stopAllMotionsToggle, true);
    EXPECT_TRUE(settings->optimizationSettings->stopAllMotions);
    EXPECT_EQ(settings->carSettings->MoveSpeed, 0);
    EXPECT_FALSE(camera->enabled());
    // A repeated "on" does not save the stopped speed over the real one.
    page->StopAllMotionsToggleValueChanged(true);
    Set(page->stopAllMotionsToggle, false);
    EXPECT_FALSE(settings->optimizationSettings->stopAllMotions);
    // Exact comparison is right here, since the speed is stored and put back without arithmetic.
    // Had the repeated "on" saved the current speed, this would read 0.
    EXPECT_EQ(settings->carSettings->MoveSpeed, 13.37f);
    EXPECT_TRUE(camera->enabled());
    // An "off" that follows no "on" leaves the speed alone.
    page->StopAllMotionsToggleValueChanged(false);
    EXPECT_EQ(settings->carSettings->MoveSpeed, 13.37f);
}

TEST_F(OptimizationDebugTest, ShadowsComeBackAsTheyWereAndStayOffWhenNeverSwitchedOff)
{
    // One round of the shadow switch: the level at the start, whether "on" comes before "off", and
    // the level expected after "off". With All and no "on", nothing has been saved, so "off"
    // applies the page's initial Disable. With HardOnly and an "on" first, HardOnly is saved,
    // shadows drop to Disable, and "off" brings HardOnly back.
    struct Case {
        ShadowQuality before;
        bool switchOnFirst;
        ShadowQuality after;
    };
    for (const Case c : {Case{ShadowQuality::All, false, ShadowQuality::Disable},
                         Case{ShadowQuality::All, true, ShadowQuality::All},
                         Case{ShadowQuality::HardOnly, true, ShadowQuality::HardOnly}}) {
        Engine::QualitySettings::SetShadows(c.before);
        // The rows share one page, so the saved level is reset for each; a value left by an
        // earlier row could otherwise decide the result.
        page->shadowQualityTemp = ShadowQuality::Disable; // a fresh page
        if (c.switchOnFirst) {
            page->ShadowsOffValueChanged(true);
            EXPECT_EQ(Engine::QualitySettings::shadows(), ShadowQuality::Disable);
        }
        page->ShadowsOffValueChanged(false);
        EXPECT_EQ(Engine::QualitySettings::shadows(), c.after) << static_cast<int>(c.before) << c.switchOnFirst;
    }
    // Through the toggle as a tester would.
    Engine::QualitySettings::SetShadows(ShadowQuality::All);
    Set(page->shadowsOff, true);
    EXPECT_EQ(Engine::QualitySettings::shadows(), ShadowQuality::Disable);
    Set(page->shadowsOff, false);
    EXPECT_EQ(Engine::QualitySettings::shadows(), ShadowQuality::All);
}

TEST_F(OptimizationDebugTest, TheSwitchesReachTheArenasSettingsAndTheScreen)
{
    Set(page->dontDrawBodyToggle, true);
    Set(page->disableBonusManagerToggle, true);
    EXPECT_TRUE(settings->optimizationSettings->drawAllCars);
    EXPECT_TRUE(settings->optimizationSettings->disableBonusManager);
    Set(page->dontDrawBodyToggle, false);
    Set(page->disableBonusManagerToggle, false);
    EXPECT_FALSE(settings->optimizationSettings->drawAllCars);
    EXPECT_FALSE(settings->optimizationSettings->disableBonusManager);

    // Low graphics: 720 lines; back to the 1080-line cap.
    Set(page->lowGraphicsMode, true);
    EXPECT_TRUE(settings->optimizationSettings->lowGraphicsMode);
    EXPECT_EQ(Engine::Screen::height(), 720);
    // Puts the height back to 1440, so that the 1080 below has to come from the cap being applied
    // to a larger screen and not from the 720 lines left by low graphics.
    Engine::Screen::SetSizeWithoutWindow(2560, 1440);
    Set(page->lowGraphicsMode, false);
    EXPECT_EQ(Engine::Screen::height(), 1080);

    // The frame-rate counter's object goes on and off with its toggle.
    FpsCounter* fps = FpsCounter::Install(*settings->optimizationSettings, canvas->transform());
    EXPECT_FALSE(fps->gameObject()->activeSelf());
    Set(page->showFpsToggle, true);
    EXPECT_TRUE(fps->gameObject()->activeSelf());
    Set(page->showFpsToggle, false);
    EXPECT_FALSE(fps->gameObject()->activeSelf());

    // Opening the page again shows the switches as they stand.
    settings->optimizationSettings->disableCollisionEngine = true;
    // The setting above was written directly, not through the toggle, so the toggle can only turn
    // on if the page reads the settings again when it is activated.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_TRUE(page->disableCollisionEngineToggle.Get()->isOn());
}

struct Thing : IInteractable {
    void Interact(ICar*) override {}
};

TEST_F(OptimizationDebugTest, TheCollisionEngineSwitchHoldsContactsAndRemovalsUntilItIsOnAgain)
{
    CollisionEngine engine(*settings);
    Thing item, car;
    int contacts = 0;
    engine.CreateCircleCollider(&item, {0, 0, 0}, 1, nullptr, true, CollisionLayers::kBonus, -1);
    // About 28 units from the sensor, far beyond the two radii of 1, so it makes no contact and
    // serves only for the removal check. The first item lies right on the sensor.
    auto gone = engine.CreateCircleCollider(&item, {20, 0, 20}, 1, nullptr, true, CollisionLayers::kBonus, -1);
    engine.CreateCircleCollider(&car, {0, 0, 0}, 1, [&](CollisionEngineCollider&) { ++contacts; }, false,
                                CollisionLayers::kSensor, -1);
    const std::size_t all = engine.collidersCount();

    Set(page->disableCollisionEngineToggle, true);
    // With the engine switched off the removal just waits in the queue, and two ticks do not work
    // it off.
    engine.RemoveCollider(gone);
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(contacts, 0);
    EXPECT_EQ(engine.removeQueueCount(), 1u);

    Set(page->disableCollisionEngineToggle, false);
    engine.Tick();
    // Only the presence of contacts is checked, not how many times one tick reports them.
    EXPECT_GT(contacts, 0);
    EXPECT_EQ(engine.removeQueueCount(), 0u);
    EXPECT_EQ(engine.collidersCount(), all - 1);
}

TEST_F(OptimizationDebugTest, TheFrameRateLabelShowsTheWholeFramesPerSecondOncePerRealSecond)
{
    FpsCounter* fps = FpsCounter::Create(canvas->transform());
    Engine::UI::Text* label = fps->counterText.Get();
    ASSERT_NE(label, nullptr);
    // At a quarter of the speed, the 200 frames below last 3.33 real seconds but only 0.83 of game
    // time, so a label running on game time would not refresh at all in the loop.
    Engine::Time::SetTimeScale(0.25f); // game time does not matter
    Step(1.0f / 60);
    const std::string first = label->text;
    EXPECT_TRUE(first == "59" || first == "60") << first;
    int refreshes = 0;
    // 200 frames: every refresh comes 60 to 62 frames after the one before.
    for (int frame = 0; frame < 200; ++frame) {
        // The marker reveals a refresh even when the new number equals the old one.
        label->text = "seen";
        Step(1.0f / 60);
        if (label->text != "seen") {
            ++refreshes;
            EXPECT_TRUE(label->text == "59" || label->text == "60") << label->text;
        }
    }
    // Counted from the first refresh above, these fall near frames 60, 120 and 180, or at the
    // latest 62, 124 and 186; a fourth would need at least 240 frames.
    EXPECT_EQ(refreshes, 3);
    // A slow frame shows as such at the next refresh.
    Step(1.0f / 20);
    // Thirty frames of 0.05 s make 1.5 s, enough for at least one refresh at the slow rate.
    Step(1.0f / 20, 30);
    EXPECT_TRUE(label->text == "19" || label->text == "20") << label->text;
    // The time scale is static, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

} // namespace
