#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}
namespace HalvornTools::UI {
class TweenInTime;
}

namespace HalvornTools::ECSGame::Player::Money {

// A money counter that does not jump: each frame the shown value runs toward the real one at
// addSpeed x the larger of the two per second of the root's time, so a rise settles within a
// tenth of a second while a fall slows as it goes. The soak effect bumps it on each coin.
class PlayerCurrencyView : public Engine::Behaviour {
public:
    // Required.
    Engine::Ref<Engine::UI::Text> money;
    float addSpeed = 10;
    Engine::Ref<HalvornTools::UI::TweenInTime> moneyIcoTween;
    double shownValue = 0;

    // The last counter created while it lives.
    static PlayerCurrencyView* instance() { return currencyInstance_.Get(); }

    void Awake() override;
    virtual double realValue() const = 0;
    virtual void ShowValue(double value);
    // One haptic tick and the icon's tween (a running tween is not restarted).
    virtual void Bump();
    // The counting step.
    void Update() override;

    void Show(double value);
    static std::string ToShownMoney(double amount, bool dollarSign);

protected:
    // One step of the shown value toward real; false when the required label is missing.
    static double CountToward(double shown, double real, float speed);
    void SetCurrencyInstance() { currencyInstance_ = Engine::Ref<PlayerCurrencyView>(this); }
    bool HasLabel(const Engine::Ref<Engine::UI::Text>& label, const char* what);

private:
    static inline Engine::Ref<PlayerCurrencyView> currencyInstance_;
    bool missingReported_ = false;
};

} // namespace HalvornTools::ECSGame::Player::Money
