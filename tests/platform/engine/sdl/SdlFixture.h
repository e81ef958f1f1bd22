#pragma once

#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Video under SDL's dummy driver, also when the test binary is run by hand on a desktop.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Engine::Screen::ResetForTests();
        Engine::Input::Current().Reset();
    }
    void TearDown() override
    {
        Engine::Screen::ResetForTests();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
