/*
 * Runs the whole game loop against a 64 by 48 headless window and checks what ends it: a frame
 * count, a quit request or a wall-clock limit. The tests set up their objects first, hand the
 * runtime, window and options to GameLoop::Run, and look at clocks, journal and files once it
 * returns, since the call blocks until the run is over.
 */
#include "Journal.h"

#include "platform/engine/GameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/sdl/Window.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace Engine;
using ::testing::Contains;

namespace {

class GameLoopTest : public Tests::EngineFixture {
protected:
    Tests::Journal journal;
};

WindowOptions Headless()
{
    WindowOptions options;
    options.headless = true;
    options.width = 64;
    options.height = 48;
    return options;
}

TEST_F(GameLoopTest, AHeadlessRunStepsTheFramesQuitsAndWritesTheLastFrame)
{
    Window window(Headless());
    GameObject::Create("player")->AddComponent<Tests::Recorder>(&journal, "P");
    PlayerPrefs::SetInt("level_count", 1);

    GameLoopOptions options;
    options.frames = 5;
    options.screenshotPath = (temp / "last.png").string();
    EXPECT_EQ(GameLoop::Run(runtime(), window, options), 0);

    EXPECT_EQ(Time::frameCount(), 5);
    // No frame length is set in the options; the headless run advances by a sixtieth of a second
    // per frame.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Quit"), 1);
    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_GT(std::filesystem::file_size(temp / "last.png"), 0u);
    // Reload drops the values in memory, so the read below succeeds only if the run wrote them to
    // disk; the test itself never calls Save.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level_count"), 1);
}

TEST_F(GameLoopTest, AQuitRequestEndsTheLoopAfterTheFrame)
{
    struct Quitter : Behaviour {
        void Update() override
        {
            // The request comes in the middle of frame 2, which still completes, so the count ends
            // at 2 rather than 100.
            if (Time::frameCount() == 2) Runtime::Current().RequestQuit();
        }
    };
    Window window(Headless());
    GameObject::Create("quitter")->AddComponent<Quitter>();
    GameLoopOptions options;
    options.frames = 100;
    EXPECT_EQ(GameLoop::Run(runtime(), window, options), 0);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(GameLoopTest, AWallClockLimitEndsARunThatHasNoFrameCount)
{
    Window window(Headless());
    GameObject::Create("player")->AddComponent<Tests::Recorder>(&journal, "P");
    GameLoopOptions options;
    options.seconds = 0.05;
    EXPECT_EQ(GameLoop::Run(runtime(), window, options), 0);
    // The first frame starts before the limit can have passed; the run then ends as usual.
    EXPECT_GE(Time::frameCount(), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Quit"), 1);
    EXPECT_TRUE(runtime().hasQuit());
}

TEST_F(GameLoopTest, MinimisingTheWindowSendsTheGameToTheBackground)
{
    Window window(Headless());
    GameObject::Create("player")->AddComponent<Tests::Recorder>(&journal, "P");
    if (!window.sdlWindow()) GTEST_SKIP() << "no SDL window under this video driver";

    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window.sdlWindow());
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    // The watch is installed by Run, so the event is pushed from the first frame's Update.
    struct Pusher : Behaviour {
        // A local struct cannot use the local variables of the enclosing test, so it carries its
        // own copy of the event.
        SDL_Event event{};
        void Update() override
        {
            if (Time::frameCount() == 1) SDL_PushEvent(&event);
        }
    };
    GameObject::Create("pusher")->AddComponent<Pusher>()->event = event;
    GameLoopOptions options;
    options.frames = 2;
    EXPECT_EQ(GameLoop::Run(runtime(), window, options), 0);
    EXPECT_THAT(journal, Contains("P.Pause"));
}

} // namespace
