#pragma once

#include "app/GameSetup.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/debug/BalanceSettings.h"
#include "game/arena/Game/ArenaSeed.h"
#include "platform/engine/Resources.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Tests {

// The whole game as main() builds it, in a 1280 x 720 window without a screen, on the manual
// clock, with the arena's seed fixed.
class GameWindowFixture : public CoreFixture {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    GameWindowFixture()
    {
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Engine::Resources::SetDirectory(ROADIX_RESOURCES_DIR);
        Roadix::ArenaSeed::Fix(7);
        window = std::make_unique<Engine::Window>(Engine::WindowOptions{.width = kWidth, .height = kHeight, .headless = true});
        Roadix::SetUpGame(runtime());
    }
    ~GameWindowFixture() override
    {
        Roadix::ArenaSeed::Fix(std::nullopt);
        window.reset();
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Engine::Input::Current().BeginFrame();
            window->BeginFrame(Engine::Color::black);
            Step();
            window->Present();
        }
    }

    // The last drawn frame, written under $ROADIX_SHOTS_DIR when pictures are asked for.
    void Shot(const std::string& name)
    {
        const char* dir = std::getenv("ROADIX_SHOTS_DIR");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(window->SaveScreenshot((std::filesystem::path(dir) / name).string()));
    }

    std::unique_ptr<Engine::Window> window;
};

} // namespace Tests
