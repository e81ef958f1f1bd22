/*
 * Moves a zoom progress between 0 and 1 and turns it into the camera's zoomMultiplier. Execute and
 * the two Begin methods just set direction flags; Tick advances the progress and writes the
 * camera. When the progress is back at 0, Tick calls Dispose, which resets the multiplier to 1
 * before the base class ends the booster.
 */
#include "game/arena/Boosters/BonusVisionExecutor.h"

#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Settings/BonusSettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>

namespace Roadix {

BonusVisionExecutor::BonusVisionExecutor(PlayerCamera* camera, BonusSettings* bonus)
    : BonusBaseExecutor(&SkinTuning::zoom, PowerUpIcon::Zoom), playerCamera(camera), bonusSettings(bonus)
{
}

PlayerCamera* BonusVisionExecutor::Camera() const
{
    if (PlayerCamera* camera = playerCamera.Get()) return camera;
    return PlayerCamera::instance().Get();
}

float BonusVisionExecutor::ZoomSpeed() const
{
    const BonusSettings* bonus = bonusSettings ? bonusSettings : BonusSettings::instance().Get();
    return bonus ? bonus->visionZoomSpeed : 1.0f;
}

void BonusVisionExecutor::Execute(Car& target, float value)
{
    BonusBaseExecutor::Execute(target, value);
    // A pick-up while zooming out zooms back in from where it is.
    isZoomIn = true;
    isZoomOut = false;
}

void BonusVisionExecutor::BeginZoomIn()
{
    isZoomIn = true;
    isZoomOut = false;
}

void BonusVisionExecutor::BeginZoomOut()
{
    isZoomIn = false;
    isZoomOut = true;
}

void BonusVisionExecutor::Tick()
{
    // Once the duration has passed this holds on each tick, so it also cuts off a zoom-in that has
    // not reached 1; the way out then starts from the progress made so far.
    if (!IsDone() && Engine::Time::time() - startTime >= Duration()) BeginZoomOut();
    const float step = Engine::Time::deltaTime() * ZoomSpeed();
    if (isZoomIn) {
        zoom += step;
        if (zoom >= 1) {
            zoom = 1;
            isZoomIn = false;
        }
    }
    if (isZoomOut) {
        zoom -= step;
        if (zoom <= 0) {
            zoom = 0;
            isZoomOut = false;
            Dispose();
            return;
        }
    }
    // With bonusValue 1.5 and a progress of 0.5 the multiplier is 1.25.
    if (PlayerCamera* camera = Camera()) camera->zoomMultiplier = Engine::Mathf::Lerp(1.0f, bonusValue, std::clamp(zoom, 0.0f, 1.0f));
}

void BonusVisionExecutor::Dispose()
{
    if (PlayerCamera* camera = Camera()) camera->zoomMultiplier = 1;
    BonusBaseExecutor::Dispose();
}

} // namespace Roadix
