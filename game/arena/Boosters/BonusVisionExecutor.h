#pragma once

#include "game/arena/Boosters/BonusBaseExecutor.h"
#include "platform/di/Container.h"
#include "platform/engine/Ref.h"

namespace Roadix {

class BonusSettings;
class PlayerCamera;

// Vision booster: the player's camera distance eases from 1 to the booster's value over
// 1 / visionZoomSpeed seconds, stays for the duration and eases back after it; the executor is
// done when the distance is back at 1.
class BonusVisionExecutor : public BonusBaseExecutor {
public:
    // Without a camera or settings, the live instances are read when needed.
    explicit BonusVisionExecutor(PlayerCamera* playerCamera = nullptr, BonusSettings* bonusSettings = nullptr);
    using InjectConstructor = Di::InjectConstructor<PlayerCamera*, BonusSettings*>;

    void Execute(Car& car, float value) override;
    void Tick() override;
    void Dispose() override;

    void BeginZoomIn();
    void BeginZoomOut();

    float Zoom() const { return zoom; }
    bool IsZoomIn() const { return isZoomIn; }
    bool IsZoomOut() const { return isZoomOut; }

private:
    PlayerCamera* Camera() const;
    float ZoomSpeed() const;

    Engine::Ref<PlayerCamera> playerCamera;
    BonusSettings* bonusSettings;
    float zoom = 0;
    bool isZoomIn = false;
    bool isZoomOut = false;
};

} // namespace Roadix
