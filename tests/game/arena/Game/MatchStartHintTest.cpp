/*
 * Feeds key events into the real input of an arena scene and checks that the start hint changes
 * state and starts or continues matches through the game manager. The hint gives the state and the
 * texts, the manager the live car and the mode. Time passes only through Frame, so a six-minute
 * countdown takes a few large steps.
 */
#include "game/arena/Game/MatchStartHint.h"

#include "HalvornTools/CoreFixture.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/sdl/Input.h"

#include <gtest/gtest.h>

using namespace Roadix;

namespace {

// The arena's own start: keys and clicks through the real input, on the manual clock.
class MatchStartHintTest : public Tests::CoreFixture {
protected:
    MatchStartHintTest()
    {
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        // Fixed before the scene is created, so that the arena is built from the same random
        // sequence each time.
        ArenaSeed::Fix(3);
        scene = ArenaScene::Create();
        scene.Start();
        scene.settings().optimizationSettings->stopAllMotions = true;
        scene.settings().optimizationSettings->disableCollisionEngine = true;
        Frame();
        hint = scene.startHint();
        manager = GameManager::instance();
    }
    ~MatchStartHintTest() override
    {
        ArenaSeed::Fix(std::nullopt);
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }

    void Frame(float dt = 1.0f / 60.0f)
    {
        Step(dt);
        // Opens a new input frame after the step has used the current one, so an event fed next
        // belongs to the next step.
        Engine::Input::Current().BeginFrame();
    }

    void Press(SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        // Only the key symbol is filled in; the scancode and the rest of the event stay zero.
        event.key.keysym.sym = key;
        Engine::Input::Current().Feed(event);
        Frame();
        event.type = SDL_KEYUP;
        Engine::Input::Current().Feed(event);
        Frame();
    }

    ArenaScene scene;
    MatchStartHint* hint = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(MatchStartHintTest, EnterStartsTheEndlessMatchAndContinuesAfterADeath)
{
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->state(), MatchStartHint::State::Menu);
    EXPECT_EQ(hint->hintText(), MatchStartHint::kMenuText);
    Press(SDLK_RETURN);
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(hint->state(), MatchStartHint::State::Playing);
    EXPECT_EQ(hint->hintText(), "");
    EXPECT_EQ(manager->gameMode(), GameMode::Infinity);

    manager->playerCar()->Die(nullptr);
    // No frame has run since the death, so the hint must change state within the Die call itself.
    EXPECT_EQ(hint->state(), MatchStartHint::State::LastChance);
    Press(SDLK_RETURN);
    EXPECT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(hint->state(), MatchStartHint::State::Playing);

    manager->playerCar()->Die(nullptr);
    Press(SDLK_ESCAPE);
    EXPECT_EQ(hint->state(), MatchStartHint::State::Menu);
    EXPECT_EQ(manager->playerCar(), nullptr);
}

TEST_F(MatchStartHintTest, TStartsTheTimedMatchWhoseCountdownEndsInTimeIsUp)
{
    Press(SDLK_t);
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(manager->gameMode(), GameMode::Time);
    EXPECT_TRUE(hint->timerRunning());
    EXPECT_EQ(hint->timerText(), "6:00");
    // 360 s less 100 s leaves about 260 s, which is 4:20.
    Frame(100.0f);
    EXPECT_EQ(hint->timerText(), "4:20");
    Frame(200.0f);
    // About 359.9 s have now passed, just short of 360, so the car still lives; the next 0.2 s
    // crosses the end.
    Frame(59.9f);
    EXPECT_NE(manager->playerCar(), nullptr);
    Frame(0.2f);
    EXPECT_EQ(manager->playerCar(), nullptr);
    EXPECT_EQ(hint->state(), MatchStartHint::State::TimeIsUp);
    EXPECT_FALSE(hint->timerRunning());
    Press(SDLK_RETURN); // continue with the full time
    EXPECT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(hint->timerText(), "6:00");
}

} // namespace
