#pragma once

#include "HalvornTools/services/Ads/AdType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace HalvornTools::Ads {

// A button that shows whether an ad of its kind is available and, when pressed, shows it and
// tells its subscribers the result. Every part is optional.
class WatchAdButtonView : public Engine::Behaviour {
public:
    AdType type = AdType::RewardedVideo;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::GameObject> availableParent;
    Engine::Ref<Engine::GameObject> notAvailableParent;
    // Told the result of each show (true: watched or rewarded), in the order they subscribed.
    std::vector<std::function<void(bool)>> onWatchFinished;
    // Told of every press.
    std::vector<std::function<void()>> onWatchAdPressed;

    // The ad service's wrapper of this kind is available; false without a service.
    bool available() const;
    // onWatched runs only for a true result.
    void SubscribeAdWatched(std::function<void()> onWatched);
    void SubscribeAdWatched(std::function<void(bool)> onWatchFinished);
    void SubscribeWatchAdPressed(std::function<void()> onWatchAdPressed);
    // The button's click: tells the press, then shows the ad when one is available.
    void OnWatchPressed();

    // Availability shown on the button and its two parts.
    void FixedUpdate() override;
    void Awake() override;

private:
    Engine::Subscription click_;
};

} // namespace HalvornTools::Ads
