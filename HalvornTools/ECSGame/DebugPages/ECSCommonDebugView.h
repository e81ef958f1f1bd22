#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Template.h"

namespace Engine::UI {
class Button;
class Toggle;
}

namespace HalvornTools::ECSGame {

// The older all-in-one page of the framework: its template binds the buttons to the handlers
// below; on enabling it shows the sections of the modules this framework has.
class ECSCommonDebugView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> gameRootParent;
    Engine::Ref<Engine::UI::Button> resetButton;
    Engine::Ref<Engine::GameObject> moneyParent;
    Engine::Ref<Engine::GameObject> levelParent;
    Engine::Ref<Engine::GameObject> locationsParent;
    Engine::Ref<Engine::GameObject> timeParent;
    Engine::Ref<Engine::GameObject> bonusParent;
    Engine::Ref<Engine::UI::Button> bonusButtonTemplate;
    Engine::Ref<Engine::UI::Toggle> tutorialEnabled;
    Engine::Ref<Engine::GameObject> tutorialParent;

    static constexpr bool gameRoot = true;
    static constexpr bool money = true;
    static constexpr bool level = true;
    static constexpr bool time = true;
    static constexpr bool locations = false;
    static constexpr bool bonus = false;

    void OnEnable() override;

    void OnResetPressed();
    void OnEmailSavePressed();
    void OnX10Pressed();
    void OnDiv10Pressed();
    void OnAddLevelPressed();
    void OnXDot25TimePressed();
    void OnXDot50TimePressed();
    void OnX1TimePressed();
    void OnX2TimePressed();
    void OnX4TimePressed();
    void InitBonus() {}
    void InitTutorial() {}

    // Sections of buttons, each bound to its handler.
    static Engine::Template Template();

private:
    Engine::Subscriptions clicks_;
};

} // namespace HalvornTools::ECSGame
