#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/Ref.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
class Toggle;
} // namespace Engine::UI

namespace HalvornTools::ECSGame {

// The entity framework's pages of the debug panel, listed by their template names (the class
// names) in the panel's item list.

// Rebuild the world, or mail the save.
class GameRootDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> resetButton;
    Engine::Ref<Engine::UI::Button> emailSaveButton;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_GAMEROOT"; }
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

// The debug game speed and the play/pause overlay.
class GameTimeDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> xDot25, xDot50, x1, x2, x4, x8;
    Engine::Ref<Engine::GameObject> disabledByReleaseParent;
    Engine::Ref<Engine::UI::Toggle> showPause;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_GAME_TIME"; }
    void AwakePlaying() override;
};

// Whether haptics exist and are on, their log, and one vibration of each kind.
class HapticsDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Toggle> available, on, logs;
    Engine::Ref<Engine::UI::Button> playDefault, playLight, playMedium, playHeavy;

    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "HAPTIC"; }
    void AwakePlaying() override;
};

// Multiplies the player's money by 10 or 0.1.
class PlayerMoneyDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> x10, div10;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_PLAYER_MONEY"; }
    void AwakePlaying() override;
};

// One level more, experience kept.
class PlayerLevelDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> addLevelButton;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_PLAYER_LEVEL"; }
    void AwakePlaying() override;
};

// Pages kept for modules this game does not have (bonuses, locations, hard currency,
// tutorial): their templates carry controls, nothing acts on them.
class BonusDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> buttonTemplate;
    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_BONUS"; }
};

class LocationsDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> buttonTemplate;
    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_LOCATIONS"; }
};

class HardCurrencyDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> x10, div10;
    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_HARD_CURRENCY"; }
};

class TutorialDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Toggle> tutorialEnabled;
    Engine::Ref<Engine::UI::Text> shownChaprter;
    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "TUTORIAL"; }
};

// What the framework's pages do, shared with the older all-in-one page.
class ECSDebugActions {
public:
    // Closes every window, then rebuilds the root's world.
    static void ResetWorld();
    static void EmailSave();
    static void MultiplyMoney(double by);
    // One level more, experience unchanged.
    static void AddLevel();
    static void SetTimeSpeed(float speed);
};

class ECSDebugPages {
public:
    // Registers the pages' templates: "GameRootDebugView", "GameTimeDebugView",
    // "HapticsDebugView", "PlayerMoneyDebugView", "PlayerLevelDebugView" and the shells
    // "BonusDebugView", "LocationsDebugView", "HardCurrencyDebugView", "TutorialDebugView".
    // Idempotent.
    static void RegisterTemplates();
};

} // namespace HalvornTools::ECSGame
