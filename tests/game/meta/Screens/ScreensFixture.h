/*
 * Sets up the arena and the meta game for screen tests and gives them helpers to tap buttons,
 * press keys, kill the player's car and refuse the offer that follows. The constructor only resets
 * shared settings and fixes the arena's seed; a test must call Start before it uses the helpers
 * that need the scene, because Start fills the pointers they work with. Die leads to the second
 * chance, Decline from there to the game over, and DieToGameOver does both.
 */
#pragma once

#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/debug/BalanceSettings.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/OptimizationSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/MetaScene.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/ScreenArt.h"
#include "game/meta/Screens/UIGameOverMenu.h"
#include "game/meta/Screens/UILastChanceMenu.h"
#include "game/meta/Screens/UILevelUpWindow.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Screens/UIProfileMenu.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "game/meta/Screens/UITimeIsUpWindow.h"
#include "game/meta/Screens/UITimeGamemodeTimer.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIFixture.h"
#include "platform/sdk/share/NativeShare.h"

#include <gtest/gtest.h>

#include <string>

namespace Tests {

using namespace Roadix;

// The arena and the meta game as the game scene places them, with still cars and no contacts,
// on a 1280 x 720 screen; buttons are pressed through the pointer.
class ScreensFixture : public Tests::UIFixture {
protected:
    ScreensFixture() : UIFixture(1280, 720)
    {
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        HalvornTools::HLVSettings::ResetInstance();
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        // With a fixed seed the arena does not differ from run to run.
        ArenaSeed::Fix(5);
    }
    ~ScreensFixture() override
    {
        // Lifts the fixed seed and resets the shared settings, so that tests run later in the same
        // process start from defaults.
        ArenaSeed::Fix(std::nullopt);
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        HalvornTools::HLVSettings::ResetInstance();
    }

    // Builds the scene in a fixed order: the meta game is attached to the arena before the arena
    // starts, and the pointers are resolved after the first frame. TryResolve may yield null,
    // hence the assertions at the end; they leave only Start, so a test goes on after a failure
    // here.
    void Start()
    {
        ArenaScene arena = ArenaScene::Create(ArenaScene::Options{.minimalStart = false});
        MetaScene::Create(arena);
        arena.Start();
        // Switched on before the first frame runs, so the cars neither move nor collide while a
        // test steps through minutes of play.
        arena.settings().optimizationSettings->stopAllMotions = true;
        arena.settings().optimizationSettings->disableCollisionEngine = true;
        settings = &arena.settings();
        minimap = arena.minimap();
        Frame();
        manager = GameManager::instance();
        container = &arena.context().container();
        ui = arena.context().container().TryResolve<UIManager>();
        meta = arena.context().container().TryResolve<PlayerMeta>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(meta, nullptr);
    }

    // Clicks the middle of the button through the pointer. A button that is hidden, or whose
    // parent is hidden, fails here with its name in the message and gets no click.
    void Press(const Engine::Ref<Engine::UI::Button>& button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->name();
        Click(CentreOf(button.Get()));
    }
    // The path starts below the UIManager's own object. If it leads to an object without a button,
    // the null reference fails the first assertion of the overload above.
    void Press(const std::string& path)
    {
        Engine::Transform* found = ui->transform()->Find(path);
        ASSERT_NE(found, nullptr) << path;
        Press(Engine::Ref<Engine::UI::Button>(found->gameObject()->GetComponent<Engine::UI::Button>()));
    }
    // Press and release go into separate frames, so the screens see them one after the other.
    void Key(SDL_Keycode key)
    {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        Frame({down});
        Frame({up});
    }

    // The player's car dies with this length (whole number saved) at this place.
    void Die(float length, int place)
    {
        Car* car = manager->playerCar();
        ASSERT_NE(car, nullptr);
        // Cleared so that leftover immortality does not interfere with the kill below.
        car->immortalTime = 0;
        // Length and place have to be set before the death, since the screens that follow show
        // them and a continue halves the length.
        car->maxCarLength = length;
        meta->SetPlayerPlace(place);
        car->Die(nullptr);
        Frame();
    }

    // Declines the second chance on show: waits out its refuse delay and presses refuse.
    void Decline()
    {
        // Kept in a local because the active menu may change once the refusal goes through; the
        // last assertion must look at the window that was refused.
        UIMenuBase* shown = ui->activeMenu;
        ASSERT_TRUE(shown == ui->lastChanceWindow || shown == ui->timeIsUpWindow);
        ASSERT_TRUE(shown->visible);
        // Eight quarter seconds make two, the delay after which the refuse button appears, and
        // stay well below the five and fifteen seconds after which the offers end by themselves.
        Step(0.25f, 8);
        Press(shown == ui->lastChanceWindow ? ui->lastChanceWindow->noThanksButton : ui->timeIsUpWindow->noThanksButton);
        ASSERT_FALSE(shown->visible);
    }
    // Dies, then declines: the game over is next.
    void DieToGameOver(float length, int place)
    {
        Die(length, place);
        Decline();
    }

    // A missing label gives a text of its own, so it cannot be mistaken for a label that is merely
    // empty.
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& label) { return label ? label->text : "<none>"; }
    static std::string Shared()
    {
        const auto& last = Sdk::Share::NativeShare::lastShared();
        return last ? last->text() : std::string();
    }
    bool CoreShown() const { return ui->coreGameUI->activeSelf(); }

    // These point into the running scene and are not owned here. They are null until Start has
    // run.
    Settings* settings = nullptr;
    MiniMap* minimap = nullptr;
    GameManager* manager = nullptr;
    UIManager* ui = nullptr;
    PlayerMeta* meta = nullptr;
    Di::Container* container = nullptr;
};

} // namespace Tests
