#pragma once

#include "HalvornTools/interface/Window.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Template.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace HalvornTools::RateApp {

// The five-star question of the rate prompt: five stars send the player to the store page,
// anything else (no star too) to the feedback window.
//
// The stars start unlit every time the window is shown, so a rating is always one the player
// has just given, never one left from an earlier showing.
class DoYouLikeOurGameWindow : public UI::Window {
public:
    std::vector<Engine::Ref<Engine::UI::Button>> starButtons;
    // The lit star of each button.
    std::vector<Engine::Ref<Engine::GameObject>> starChecked;
    // Shown once a star is chosen.
    Engine::Ref<Engine::GameObject> starsSelected;
    // Bound by the window's template to OnRatePressed.
    Engine::Ref<Engine::UI::Button> okButton;
    // -1: none chosen.
    int selectedStarsCount = -1;

    // The registered window of this class (or derived), else one from the settings' template;
    // shown.
    static DoYouLikeOurGameWindow* Show();
    void OnStarPressed(int count);
    // Hides the window and acts on the rating.
    void OnRatePressed();

    // The staged prompt listens here and acts on the answer itself (store page or feedback
    // window, then no more prompts), with true for five stars. Without a listener the window
    // opens the store page or the feedback window on its own.
    static Engine::Event<bool>& onAnswer();

    static Engine::Template BuiltInTemplate();

    void Awake() override;
    void OnEnable() override;

private:
    void ShowStars(int count);

    Engine::Subscriptions stars_;
};

} // namespace HalvornTools::RateApp
