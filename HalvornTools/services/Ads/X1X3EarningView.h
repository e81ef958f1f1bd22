#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>

namespace Engine::UI {
class Button;
class Text;
}

namespace HalvornTools::Ads {

class WatchAdButtonView;

// Offers a reward plainly or multiplied after a rewarded ad.
class X1X3EarningView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> x1Amount;
    Engine::Ref<Engine::UI::Text> x3Amount;
    // Claims the multiplied amount after a watched ad; optional.
    Engine::Ref<WatchAdButtonView> x3Button;
    // Claims the plain amount; optional.
    Engine::Ref<Engine::UI::Button> x1Button;
    bool dollarSign = true;
    std::function<void(double)> onPressedMultiplier;
    std::function<void(bool)> onPressedMultiplied;
    double multiplier = 0;

    void Show(double amount, std::function<void(double)> onPressedMultiplier,
              std::function<void(bool)> onPressedMultiplied, double multiplier);
    void Show(double amount, std::function<void(double)> onPressedMultiplier, double multiplier);
    void Show(double amount, std::function<void(bool)> onPressedMultiplied, double multiplier);
    // Reports the multiplier chosen (multiplier or 1), then whether the multiplied claim was.
    void OnPressed(bool multiplied);

    void Awake() override;

private:
    Engine::Subscription x1Click_;
};

} // namespace HalvornTools::Ads
