#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Template.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Engine::UI {
class Button;
}

namespace Roadix {

class RateStar;

// The rate-us screen: one to five stars, rate and close. Five stars open the store page; any
// rating ends the prompts for good; closing counts one showing of at most three.
//
// The screen manager asks IsDue() when it shows the level-up or a reward window and, when it
// was due, shows this screen next; rating or closing hides it with Hide(true), which moves on
// to the main menu. Enter rates, Escape closes.
//
// The stars start unlit every time the screen opens and the rating is the one chosen since,
// so a rating left from an earlier showing is never sent unseen.
class UIRateUsWindow : public UIMenuBase {
public:
    // Five, in order of value.
    std::vector<Engine::Ref<RateStar>> stars;
    Engine::Ref<Engine::UI::Button> rateButton;
    // Shown when rating with no star chosen.
    Engine::Ref<Engine::GameObject> hintText;
    // Stars chosen since the screen opened; 0: none.
    int lastIndex = 0;


    // The rule of the live game root's prompt controller: false without a root.
    static bool IsDue();

    void SetStarActive(int index);
    void Rate();
    void ClosePressed();
    // Counts the showing, then hides towards onHide.
    void Close();

    // The screen, hidden, laid out over its parent from generated art.
    static Engine::Template BuiltInTemplate();
    static UIRateUsWindow* Create(Engine::Transform* parent);

    void Awake() override;
    void OnEnable() override;

private:
    void SwitchStarsOff();

    Engine::Subscriptions wiring_;
};

} // namespace Roadix
