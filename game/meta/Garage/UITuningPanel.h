#pragma once

#include "game/arena/Boosters/SkinTuning.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/di/Lifecycle.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}

namespace Roadix {

class PlayerMeta;
class Settings;
class SkinManager;
class UITuningSlider;

// The garage's tuning panel: for the skin and colour shown, one row per booster (magnet, x5,
// radar, speed, rotation, zoom) whose level rises by one for coins. It follows the colour
// shown: every colour change refreshes it, so an upgrade is charged and stored on the pair the
// player sees.
class UITuningPanel : public Engine::Behaviour, public Di::IInjectable {
public:
    static constexpr int kRows = 6;

    SkinManager* skinManager = nullptr;
    Settings* settings = nullptr;
    PlayerMeta* playerMeta = nullptr;
    // What opens when the coins do not reach the price; the coins shop when unset.
    std::function<void()> showCoinsShop;
    std::vector<Engine::Ref<UITuningSlider>> sliders;
    SkinTuning activeSkinTuning;

    void Inject(Di::Container& container) override;

    void UpdateTuning(bool immediate);
    void SaveTuning();
    void TryUpgrade(int currentLevel, const std::function<void(SkinTuning&)>& action);
    void UpgradeMagnet();
    void UpgradeX5();
    void UpgradeRadar();
    void UpgradeSpeed();
    void UpgradeRotation();
    void UpgradeZoom();

    void OnEnable() override;
    void OnDisable() override;

    // The panel with its six rows under parent, each row's button bound to its upgrade.
    static UITuningPanel* Create(Engine::Transform* parent);

private:
    bool PricesSet() const;
    Engine::Subscription colorChanged_;
    Engine::Subscriptions rowClicks_;
};

} // namespace Roadix
