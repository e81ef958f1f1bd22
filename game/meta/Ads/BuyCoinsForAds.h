#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
class Text;
}

namespace Roadix {

// The coins-for-an-ad button: shows how many coins an ad gives and, pressed, asks for the ad,
// with its progress object shown until the ad has ended.
class BuyCoinsForAds : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> coinsAmount;
    Engine::Ref<Engine::GameObject> inProgress;
    // Its click runs OnBuyPressed.
    Engine::Ref<Engine::UI::Button> button;

    // A press while an ad is under way is ignored: one ad per press, one reward per ad.
    void OnBuyPressed();

    void Awake() override;
    // The amount is read again each time the button shows, so a tuned value is what it offers.
    void OnEnable() override;

private:
    void ShowAmount();

    Engine::Subscription click_;
};

} // namespace Roadix
