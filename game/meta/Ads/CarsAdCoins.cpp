/*
 * Pays coins for a rewarded ad. The request goes to the ad service under the get_coins placement,
 * and the result callback credits the player's money before it tells the caller, so a caller that
 * reacts to success runs after the payout call.
 */
#include "game/meta/Ads/CarsAdCoins.h"

#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "game/meta/Ads/AdCoinsConfig.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/CarMoney.h"
#include "game/meta/CarRoot.h"
#include "platform/engine/Log.h"

#include <utility>

namespace Roadix {

using HalvornTools::ECSGame::Player::Money::CurrencyType;
using HalvornTools::ECSGame::Player::Money::MoneySoakEffect;

int CarsAdCoins::coinsForAd()
{
    if (AdCoinsConfig* config = AdCoinsConfig::instance().Get()) return config->coins_for_ads_amount;
    return AdCoinsConfig().coins_for_ads_amount;
}

void CarsAdCoins::WatchAdForCoins(std::function<void(bool)> onResult)
{
    PebbloADS* ads = PebbloADS::instance().Get();
    if (ads == nullptr) {
        Engine::Debug::LogError("Coins for an ad were asked for, but the scene has no ad service");
        if (onResult) onResult(false);
        return;
    }
    ads->ShowRewarded(WhatAdDoes::get_coins, std::function<void(bool)>([onResult = std::move(onResult)](bool success) {
                          // The amount is read when the reward is paid, not when the ad was asked
                          // for, so a setting changed in between applies to this payout.
                          if (success) GiveCoins(coinsForAd());
                          if (onResult) onResult(success);
                      }));
}

void CarsAdCoins::GiveCoins(int coins)
{
    CarRoot* root = CarRoot::instance().Get();
    CarMoney* money = root != nullptr ? root->playerMoney : nullptr;
    if (money == nullptr) {
        Engine::Debug::LogErrorFormat("{0} coins could not be given: there is no game root", coins);
        return;
    }
    // Half is passed because CarMoney has an income multiplier of 2: for 50 coins 25 is added and
    // 50 arrive. An odd amount keeps its fraction, so 25 coins are passed on as 12.5.
    const double half = static_cast<double>(0.5f * static_cast<float>(coins));
    if (MoneySoakEffect::instance().Get() == nullptr) {
        // Without the animation the reward is credited at once rather than lost.
        Engine::Debug::LogWarning("No money-soak effect in the scene: the coins are added at once");
        money->AddMoney(half, false);
        return;
    }
    money->AddMoneySoaked(half, 1, CurrencyType::Soft);
}

} // namespace Roadix
