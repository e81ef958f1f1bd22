#include "game/meta/Ads/AdsScene.h"

#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "HalvornTools/interface/Windows.h"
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
    using HalvornTools::ECSGame::Player::Money::MoneySoakEffect;
    // Looked for by type: while the scene is built no component has woken to register itself.
    if (!MoneySoakEffect::instance() && Engine::Object::FindObjectOfType<MoneySoakEffect>(true) == nullptr) {
        // Its coins fly over the windows, into the coin counter.
        if (auto* windows = HalvornTools::UI::Windows::instance().Get()) {
            MoneySoakEffect::CreateInScene(windows->transform(), kSoakChunks);
        } else {
            Engine::GameObject* soak = Engine::GameObject::Create("MoneySoak");
            soak->SetActive(false);
            soak->AddComponent<MoneySoakEffect>()->particlesCount = kSoakChunks;
            soak->SetActive(true);
        }
    }
    ShopWindow::CreateInScene();
    return ads;
}

} // namespace Roadix
