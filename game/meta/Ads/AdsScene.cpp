#include "game/meta/Ads/AdsScene.h"

#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "game/meta/Ads/AdCoinsConfig.h"
#include "game/meta/Ads/CarsAdCoins.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/Ads/ShopWindow.h"
#include "platform/engine/GameObject.h"

namespace Roadix {

namespace {

// Coins paid out per soaked reward.
constexpr int kSoakChunks = 10;

} // namespace

PebbloADS* AdsScene::Create()
{
    Engine::GameObject* object = Engine::GameObject::Create("Ads");
    object->AddComponent<AdCoinsConfig>();
    auto* ads = object->AddComponent<PebbloADS>();
    object->AddComponent<CarsAdCoins>();
    // Its coins fly over the windows, into the coin counter.
    HalvornTools::ECSGame::Player::Money::MoneySoakEffect::EnsureInScene(kSoakChunks);
    ShopWindow::CreateInScene();
    return ads;
}

} // namespace Roadix
