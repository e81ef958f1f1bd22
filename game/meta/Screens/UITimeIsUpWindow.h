#pragma once

#include "game/meta/Screens/LastChanceType.h"
#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}

namespace Roadix {

class AdButtonWithProgress;
class PlayerMeta;
class Settings;

// The timed match's end: the final length and place, and a fresh match clock for a rewarded
// ad while the general settings' countdown runs; refusing, or the countdown's end, moves on
// to the game over through the on-hide callback.
class UITimeIsUpWindow : public UIMenuBase {
public:
    Settings* settings = nullptr;
    PlayerMeta* playerMeta = nullptr;
    Engine::Ref<Engine::UI::Text> placeLabel;
    Engine::Ref<Engine::UI::Text> carSizeLabel;
    Engine::Ref<Engine::UI::Button> noThanksButton;
    Engine::Ref<Engine::UI::Image> progressBar;
    Engine::Ref<Engine::UI::Text> timerLabel;
    int countdownNoThanks = 2;
    float countdown = 0;
    bool isActive = false;
    // Its watched ad continues through BuyForAds.
    AdButtonWithProgress* adButton = nullptr;

    void Wire();
    void Show() override;
    void Update() override;
    void BuyForAds() { BuyForAdsComplete(true); }
    void BuyForAdsComplete(bool succes);
    // Back to the match at half length with a full match clock.
    void LastChance(LastChanceType type);
    void NoThanaks() { Hide(true); }
    // The countdown's length: the general settings' time-is-up seconds.
    int countdownLength() const;

    static UITimeIsUpWindow* Create(Engine::Transform* parent);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
