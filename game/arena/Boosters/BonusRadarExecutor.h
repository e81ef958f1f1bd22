#pragma once

#include "game/arena/Boosters/BonusBaseExecutor.h"
#include "platform/di/Container.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace Engine {
class Camera;
}

namespace Roadix {

// Radar booster: the minimap camera shows only the minimap layers (the player's mark, the
// enemies' marks, the dead cars' marks) and goes back to the mask it had when the executor
// was made. The pick-up's value is not used.
class BonusRadarExecutor : public BonusBaseExecutor {
public:
    // Render layers of the minimap marks.
    static constexpr int kMinimapLayer = 8;
    static constexpr int kMinimapEnemyLayer = 9;
    static constexpr int kMinimapDeadCarLayer = 13;
    static constexpr std::uint32_t kRadarMask =
        (1u << kMinimapLayer) | (1u << kMinimapEnemyLayer) | (1u << kMinimapDeadCarLayer);

    explicit BonusRadarExecutor(Engine::Camera* minimapCamera = nullptr);
    // The camera bound as "MinimapCamera", when the scene has one.
    explicit BonusRadarExecutor(Di::Container& container);

    void Execute(Car& car, float value) override;
    void Dispose() override;

    std::uint32_t OldMask() const { return oldMask; }

private:
    Engine::Ref<Engine::Camera> minimapCamera;
    std::uint32_t oldMask = 0xFFFFFFFFu;
};

} // namespace Roadix
