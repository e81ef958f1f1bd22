#pragma once

#include "HalvornTools/ECSGame/Player/Money/PlayerCurrencyView.h"

namespace HalvornTools::UI {
class TweenInTime;
}

namespace HalvornTools::ECSGame::Player::Money {

// A counter of a hard currency the toolkit does not keep: its real value is -1, so it counts
// at speed 0 and keeps showing what it was shown.
class HardCurrencyView : public PlayerCurrencyView {
public:
    // Played by the game when a purchase lacks hard currency; not driven here.
    Engine::Ref<HalvornTools::UI::TweenInTime> notEnoughTween;

    double realValue() const override { return -1; }
};

} // namespace HalvornTools::ECSGame::Player::Money
