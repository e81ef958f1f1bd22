/*
 * Keeps the camera at a distance behind a ground point that chases a target. The Follow methods
 * choose the target, LateUpdate moves currentPos towards it, and CalcPosition backs away from that
 * point along the fixed direction. Wandering is a chain of coroutines, each picking the next spot,
 * and choosing another target breaks the chain through a shared flag.
 */
#include "game/arena/Camera/PlayerCamera.h"

#include "game/arena/Car/ICar.h"
#include "platform/di/Container.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Screen.h"

namespace Roadix {

using Engine::Vector3;

void PlayerCamera::Inject(Di::Container& container) { settings = Engine::Ref<Settings>(&container.Resolve<Settings>()); }

void PlayerCamera::Awake()
{
    ComponentHasInstance<PlayerCamera>::Awake();
    cam_ = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
    // Starting at the wanted zoom keeps the first placement from easing. The direction is read
    // once here, so turning the transform later does not change the offset.
    currentZoom = zoom;
    direction = transform()->forward();
    SetPosition(currentPos);
}

ICar* PlayerCamera::TargetCar() const { return targetComponent_.IsAlive() ? targetCar_ : nullptr; }

Vector3 PlayerCamera::Target() const
{
    if (FollowingCar()) return targetCar_->GetPosition();
    return targetPos;
}

void PlayerCamera::FollowToCar(ICar* car)
{
    // The car interface alone cannot tell whether the object still exists, so the component behind
    // it is held in a Ref and checked before targetCar_ is used.
    auto* component = dynamic_cast<Engine::Component*>(car);
    if (car && !component) Engine::Debug::LogError("PlayerCamera: only a car on a scene object can be followed");
    targetComponent_ = Engine::Ref<Engine::Component>(component);
    targetCar_ = component ? car : nullptr;
    isCarFollow = true;
    isFollow = true;
    StopRandomCoroutine();
}

void PlayerCamera::FollowTarget(Vector3 pos)
{
    targetPos = pos;
    isCarFollow = false;
    isFollow = true;
    StopRandomCoroutine();
}

void PlayerCamera::FollowToRandomTarget()
{
    const Settings* s = settings.Get();
    const MapSettings* map = s ? s->mapSettings.Get() : nullptr;
    const float w = map ? map->mapWidth : 100.0f;
    const float l = map ? map->mapLength : 100.0f;
    Engine::Random& random = Engine::Random::Shared();
    const float x = random.Range(-w, w);
    const float z = random.Range(-l, l);
    targetPos = Vector3(x, 0, z);
    isCarFollow = false;
    isFollow = true;
    StopRandomCoroutine();
    // Each wait gets its own flag: a coroutine stopped earlier still sees false when it wakes,
    // even though a newer one is running.
    randomMoveCoroutine = std::make_shared<bool>(true);
    // Hosted by the settings holder, which lives as long as the scene.
    Engine::Behaviour* host = s ? static_cast<Engine::Behaviour*>(settings.Get()) : this;
    host->StartCoroutine(Wander(randomMoveCoroutine));
}

Engine::Task<> PlayerCamera::Wander(std::shared_ptr<bool> running)
{
    // The host can be another object that goes on running the coroutine after this camera is
    // destroyed, hence the Ref and the test after the wait.
    Engine::Ref<PlayerCamera> self(this);
    co_await Engine::WaitForSeconds(kWanderInterval);
    if (*running && self) self->FollowToRandomTarget();
}

void PlayerCamera::StopRandomCoroutine()
{
    if (randomMoveCoroutine) *randomMoveCoroutine = false;
    randomMoveCoroutine.reset();
}

void PlayerCamera::ZoomTo(float newZoom, std::optional<float> newZoomSpeed)
{
    zoom = newZoom;
    if (newZoomSpeed) zoomSpeed = *newZoomSpeed;
}

Vector3 PlayerCamera::CalcPosition(Vector3 pos)
{
    // Each call advances the easing, so a second call in a frame doubles the step. At zoomSpeed 2,
    // going from 1 to 1.5 takes 0.25 seconds.
    currentZoom = Engine::Mathf::MoveTowards(currentZoom, zoom, Engine::Time::deltaTime() * zoomSpeed);
    const Settings* s = settings.Get();
    const GeneralSettings* general = s ? s->generalSettings.Get() : nullptr;
    // A missing or zero setting counts as 1, which keeps the division below valid.
    const float physical = general && general->cameraPhysicallyZoom != 0.0f ? general->cameraPhysicallyZoom : 1.0f;
    return pos - direction * (currentZoom * startZoom) * zoomMultiplier / physical;
}

void PlayerCamera::SetPosition(Vector3 pos) { transform()->SetPosition(CalcPosition(pos)); }

void PlayerCamera::LateUpdate()
{
    if (!isFollow) return;
    const Vector3 t = Target();
    // For a car, a gap of 8 units becomes 7 after one frame; a fixed point is approached at a
    // steady speed in units per second.
    if (FollowingCar()) currentPos = currentPos + (t - currentPos) * 0.125f;
    else currentPos = Vector3::MoveTowards(currentPos, t, speed * Engine::Time::deltaTime());
    SetPosition(currentPos);
}

bool PlayerCamera::PointInFrustum(Vector3 point) const
{
    const PlayerCamera* main = instance().Get();
    const Engine::Camera* camera = main ? main->cam() : cam();
    if (!camera) return false;
    const Vector3 v = camera->WorldToViewportPoint(point);
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void PlayerCamera::SetCameraResolution(bool fullHd)
{
    const PlayerCamera* main = instance().Get();
    const Engine::Camera* camera = main ? main->cam() : cam();
    const float aspect = camera ? camera->aspect() : 16.0f / 9.0f;
    const int lines = fullHd ? 1080 : 720;
    // A screen of 1080 lines or fewer is left as it is for fullHd. The 720 case goes on, giving
    // 1280 by 720 at 16:9.
    if (fullHd && Engine::Screen::currentResolution().height <= lines) return;
    // A desktop window keeps its mode: only the number of lines changes.
    Engine::Screen::SetResolution(static_cast<int>(aspect * static_cast<float>(lines)), lines, Engine::Screen::fullScreen());
}

} // namespace Roadix
