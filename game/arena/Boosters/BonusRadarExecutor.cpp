/*
 * Shows extra layers on the minimap by swapping the camera's culling mask while the booster runs.
 */
#include "game/arena/Boosters/BonusRadarExecutor.h"

#include "game/arena/Camera/MinimapDeadCarMarker.h"
#include "game/arena/Map/MapGenerator.h"
#include "platform/engine/sdl/Camera.h"

namespace Roadix {

// Ties the executor's layer constant to the marker's, so changing only one stops the build.
static_assert(BonusRadarExecutor::kMinimapDeadCarLayer == MinimapDeadCarMarker::kLayer);

BonusRadarExecutor::BonusRadarExecutor(Engine::Camera* camera)
    : BonusBaseExecutor(&SkinTuning::radar, PowerUpIcon::Radar), minimapCamera(camera)
{
    // Saved here and not in Execute, because a restart would otherwise save the radar mask as the
    // old one.
    if (camera) oldMask = camera->cullingMask;
}

BonusRadarExecutor::BonusRadarExecutor(Di::Container& container)
    : BonusRadarExecutor(container.TryResolve<Engine::Camera>(Di::Id(MapGenerator::kMinimapCameraId)))
{
}

void BonusRadarExecutor::Execute(Car& target, [[maybe_unused]] float value)
{
    BonusBaseExecutor::Execute(target, value);
    if (Engine::Camera* camera = minimapCamera.Get()) camera->cullingMask = kRadarMask;
}

void BonusRadarExecutor::Dispose()
{
    // Puts back the mask from construction time, dropping changes made to it since.
    if (Engine::Camera* camera = minimapCamera.Get()) camera->cullingMask = oldMask;
    BonusBaseExecutor::Dispose();
}

} // namespace Roadix
