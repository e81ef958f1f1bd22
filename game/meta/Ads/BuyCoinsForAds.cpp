/*
 * Turns a press of the coins button into one rewarded-ad request and keeps the offered amount on
 * its label. Awake hooks the click; a press shows the progress object, which doubles as the busy
 * flag, and passes the coins service a callback that hides it again when the result arrives.
 */
#include "game/meta/Ads/BuyCoinsForAds.h"

#include "game/meta/Ads/CarsAdCoins.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

void BuyCoinsForAds::Awake()
{
    ShowAmount();
    if (Engine::UI::Button* b = button.Get()) {
        // The handler keeps a Ref and tests it, so a click that arrives after the component is
        // gone does nothing.
        Engine::Ref<BuyCoinsForAds> self(this);
        click_ = b->onClick.Subscribe([self] {
            if (self) self->OnBuyPressed();
        });
    }
}

void BuyCoinsForAds::OnEnable() { ShowAmount(); }

void BuyCoinsForAds::ShowAmount()
{
    if (Engine::UI::Text* label = coinsAmount.Get()) label->text = std::to_string(CarsAdCoins::coinsForAd());
}

void BuyCoinsForAds::OnBuyPressed()
{
    Engine::GameObject* progress = inProgress.Get();
    if (progress != nullptr && progress->activeSelf()) return;
    if (progress != nullptr) progress->SetActive(true);
    // The callback can run long after this call returns, so it holds a Ref and looks the object up
    // again instead of keeping the raw pointer.
    Engine::Ref<Engine::GameObject> shown(progress);
    auto done = [shown](bool) {
        if (Engine::GameObject* object = shown.Get()) object->SetActive(false);
    };
    CarsAdCoins* coins = CarsAdCoins::instance().Get();
    if (coins == nullptr) {
        Engine::Debug::LogError("The coins button was pressed, but the scene has no coins-for-ads service");
        done(false);
        return;
    }
    coins->WatchAdForCoins(done);
}

} // namespace Roadix
