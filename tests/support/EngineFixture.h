#pragma once

// Header only: tests/support/*.cpp go into every test program, also those without the engine.

#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tests {

// A fresh engine per test on the manual clock: its own runtime, a temporary data folder and
// preference file, the source tree's resources, and the log recorded (stderr kept quiet).
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
    {
        Engine::Files::SetPersistentDataPath(temp / "data");
        Engine::PlayerPrefs::SetFilePath(temp / "config" / "prefs.json");
        Engine::Resources::SetDirectory(ROADIX_RESOURCES_DIR);
        runtime_ = std::make_unique<Engine::Runtime>();
    }
    // Ends the engine before the derived fixture's members go, as hooks may still use them.
    void TearDown() override { runtime_.reset(); }
    ~EngineFixture() override
    {
        runtime_.reset();
        Engine::PlayerPrefs::SetFilePath({});
        Engine::Files::SetPersistentDataPath({});
        Engine::Resources::SetDirectory({});
    }

    Engine::Runtime& runtime() { return *runtime_; }
    // Runs frames of dt seconds each on the manual clock.
    void Step(float dt = 1.0f / 60.0f, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) runtime_->Step(dt);
    }
    // Ends the engine (as a restart of the app would) and starts a new one.
    void RestartRuntime()
    {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>();
    }

    TempDir temp;
    LogCapture logs;

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

} // namespace Tests
