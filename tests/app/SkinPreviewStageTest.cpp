/*
 * Shows a skin's preview and checks, by sampling pixels, that the stage's texture holds the car in
 * the colour asked for. The fixture opens a headless window, sets up the game on the base
 * fixture's runtime and hands back each presented frame as an image. The test puts the texture
 * over everything else on a canvas of its own, switches the preview on and then reads the picture.
 */
#include "app/GameSetup.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/debug/BalanceSettings.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/meta/Skins/SkinManager.h"
#include "game/meta/Skins/SkinPreviewStage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The game as main() builds it; a full-screen picture of the preview stage on top.
class SkinPreviewStageTest : public Tests::CoreFixture {
protected:
    // The resource directory and the arena seed are set before SetUpGame, so whatever it loads or
    // draws at random already sees them.
    SkinPreviewStageTest()
    {
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Engine::Resources::SetDirectory(ROADIX_RESOURCES_DIR);
        Roadix::ArenaSeed::Fix(2);
        window = std::make_unique<Engine::Window>(Engine::WindowOptions{.width = kWidth, .height = kHeight, .headless = true});
        Roadix::SetUpGame(runtime());
    }
    // The seed and the balance settings are static and outlive the fixture; left alone, they would
    // carry over into the next test of the same process.
    ~SkinPreviewStageTest() override
    {
        Roadix::ArenaSeed::Fix(std::nullopt);
        window.reset();
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }

    Engine::Image Frame()
    {
        window->BeginFrame(Engine::Color::black);
        Step();
        window->Present();
        return window->LastFrame();
    }

    std::unique_ptr<Engine::Window> window;
};

TEST_F(SkinPreviewStageTest, TheShownPreviewIsDrawnIntoTheStagesTextureOnly)
{
    Frame();
    Roadix::SkinManager* skins = Roadix::SkinManager::instance().Get();
    ASSERT_NE(skins, nullptr);
    ASSERT_TRUE(Roadix::SkinPreviewStage::texture());
    // The cast gives null for a camera of another type, so the check below must come before the
    // first use.
    auto* camera = dynamic_cast<Engine::Camera*>(skins->skinPreviewCamera.Get());
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());

    Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("Shot", Engine::Vector2(kWidth, kHeight));
    canvas->sortingOrder = 1000;
    Engine::GameObject* shot = Engine::UI::DefaultControls::CreateUIObject("Stage", canvas->transform());
    Engine::UI::DefaultControls::Stretch(Engine::UI::RectTransform::Of(shot));
    shot->AddComponent<Engine::UI::RawImage>()->texture = Roadix::SkinPreviewStage::texture();

    skins->ShowPreview(0);
    skins->SetActiveColor(Engine::Color(1, 0, 0, 1), 0, -1);
    EXPECT_TRUE(camera->enabled());
    // The first picture is dropped: by the second, the texture is filled whichever of stage and
    // canvas is drawn first.
    Frame();
    const Engine::Image frame = Frame();
    if (const char* dir = std::getenv("ROADIX_SHOTS_DIR"); dir && *dir) {
        std::filesystem::create_directories(dir);
        window->SaveScreenshot((std::filesystem::path(dir) / "skin-preview.png").string());
    }
    // The red car in the middle of the stage, its dark backdrop in the corner.
    int red = 0;
    // Every fourth pixel of the middle third is read, 54 columns by 40 rows, so more than 40 red
    // ones out of 2160 are enough.
    for (int y = kHeight / 3; y < 2 * kHeight / 3; y += 4)
        for (int x = kWidth / 3; x < 2 * kWidth / 3; x += 4) {
            const std::uint8_t* p = frame.At(x, y);
            if (p[0] > 150 && p[1] < 90 && p[2] < 90) ++red;
        }
    EXPECT_GT(red, 40);
    const std::uint8_t* corner = frame.At(4, 4);
    EXPECT_LT(corner[0], 60);
    EXPECT_LT(corner[2], 80);
}

} // namespace
