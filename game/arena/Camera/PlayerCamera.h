#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "game/arena/Car/ICarFollowCamera.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/Camera.h"

#include <memory>
#include <optional>

namespace Engine {
class Component;
}

namespace Roadix {

class ICar;

// The main camera's chase: it looks along its fixed direction at a ground point, which either
// follows a car (an eighth of the gap each frame) or wanders to a new random spot of the map
// every 5 s of game time. Its distance is startZoom x the eased zoom (the player's car writes
// its width factor there) x zoomMultiplier (the vision booster) / cameraPhysicallyZoom.
class PlayerCamera : public HalvornTools::ComponentHasInstance<PlayerCamera>,
                     public Di::IInjectable,
                     public ICarFollowCamera {
public:
    static constexpr float kWanderInterval = 5.0f;

    Engine::Ref<Settings> settings;
    float speed = 0.1f;
    float zoom = 1.0f;
    float zoomSpeed = 2.0f;
    bool isFollow = true;
    float zoomMultiplier = 1.0f;
    float startZoom = 50.0f;
    float currentZoom = 1.0f;
    bool isCarFollow = false;
    Engine::Vector3 direction = Engine::Vector3::forward;
    Engine::Vector3 targetPos;
    Engine::Vector3 currentPos;
    // The running wander routine's switch: cleared to stop it.
    std::shared_ptr<bool> randomMoveCoroutine;

    void Inject(Di::Container& container) override;

    Engine::Camera* cam() const { return cam_.Get(); }
    // The followed car while it still exists, else null.
    ICar* TargetCar() const;
    // The followed car's position while it exists and is followed, else targetPos.
    Engine::Vector3 Target() const;

    // Cars are scene components; the camera notices when one is destroyed.
    void FollowToCar(ICar* car);
    void FollowTarget(Engine::Vector3 pos);
    void FollowToRandomTarget();
    void StopRandomCoroutine();
    void StopFollow() { isFollow = false; }
    void ZoomTo(float zoom, std::optional<float> zoomSpeed = std::nullopt);
    void ForceRecalc() override { currentZoom = zoom; }
    // The player's car writes its width factor here every frame.
    void SetZoom(float value) override { zoom = value; }
    void SetPosition(Engine::Vector3 pos);
    // Eases currentZoom by one frame, then the camera position for the ground point pos.
    Engine::Vector3 CalcPosition(Engine::Vector3 pos);
    // The point's viewport position lies within 0 .. 1 on both axes (depth not tested).
    bool PointInFrustum(Engine::Vector3 point) const;
    // fullHd: screens above 1080 lines drop to 1080 at the camera's aspect; else 720 lines.
    void SetCameraResolution(bool fullHd);

    void Awake() override;
    void LateUpdate() override;

private:
    bool FollowingCar() const { return isCarFollow && TargetCar() != nullptr; }
    Engine::Task<> Wander(std::shared_ptr<bool> running);

    Engine::Ref<Engine::Camera> cam_;
    Engine::Ref<Engine::Component> targetComponent_;
    ICar* targetCar_ = nullptr;
};

} // namespace Roadix
