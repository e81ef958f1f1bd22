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

// The second chance after the player's car dies: continue at half the length for coins or for
// a rewarded ad while a short countdown runs; refusing, or the countdown's end, moves on to
// the game over through the on-hide callback.
class UILastChanceMenu : public UIMenuBase {
public:
    static constexpr int kPrice = 250;

    PlayerMeta* playerMeta = nullptr;
    Settings* settings = nullptr;
    // Refuses; shown only after countdownnoThanks seconds.
    Engine::Ref<Engine::UI::Button> noThanksButton;
    Engine::Ref<Engine::UI::Button> buyForCoinsButton;
    int countdownMax = 5;
    int countdownnoThanks = 2;
    Engine::Ref<Engine::UI::Image> progressBar;
    Engine::Ref<Engine::UI::Text> countdownText;
    float countdown = 0;
    bool isActive = false;
    // Its watched ad continues through BuyForAds.
    AdButtonWithProgress* adButton = nullptr;

    void Wire();
    void Show() override;
    void Update() override;
    // Too few coins pause the game and open the coins shop, the screen staying; otherwise pays
    // and continues.
    void BuyForCoins();
    void BuyForAds() { BuyForAdsComplete(true); }
    void BuyForAdsComplete(bool succes);
    // Back to the match at half length; in the timed mode its clock goes on from the whole
    // seconds it had left.
    void LastChance(LastChanceType type);
    void NoThanaks() { Hide(true); }

    static UILastChanceMenu* Create(Engine::Transform* parent);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
