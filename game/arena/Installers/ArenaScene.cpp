/*
 * Builds the arena's objects in code and brings them to life in two steps. Create makes the
 * settings, cameras, HUD, stick and minimap, passes them to installers and queues those on a
 * context that is still switched off. Start then runs the installers, switches the context on and
 * after it the objects held back until then.
 */
#include "game/arena/Installers/ArenaScene.h"

#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Camera/MinimapDeadCarMarker.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Debug/FpsCounter.h"
#include "game/arena/Game/MatchStartHint.h"
#include "game/arena/Input/Joystick.h"
#include "game/arena/Installers/BonusInstaller.h"
#include "game/arena/Installers/DrawingInstaller.h"
#include "game/arena/Installers/MainInstaller.h"
#include "game/arena/Installers/PrefabInstaller.h"
#include "game/arena/Settings/Settings.h"
#include "game/arena/Signals/GameSingalInstaller.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"

#include <memory>

namespace Roadix {

namespace {

// Binds the start hint as the screens the game manager talks to.
class MatchStartInstaller final : public Di::Installer {
public:
    explicit MatchStartInstaller(MatchStartHint& hint) : hint_(hint) {}
    void InstallBindings(Di::Container& container) override
    {
        container.Bind<MatchStartHint>().FromInstance(hint_);
        // The same hint is bound a second time under its interface, so code that asks for the
        // screens reaches this object without knowing its class.
        container.Bind<IGameScreens>().FromInstance(*static_cast<IGameScreens*>(&hint_));
    }

private:
    // Held by reference, so the hint has to outlive the installer.
    MatchStartHint& hint_;
};

} // namespace

ArenaScene ArenaScene::Create(const Options& options)
{
    ArenaScene scene;
    // The context wakes last, once every layer has added its installers.
    Engine::GameObject* contextObject = Engine::GameObject::Create("SceneContext");
    // Switched off before the component is added, so the context cannot wake until Start turns the
    // object on.
    contextObject->SetActive(false);
    scene.context_ = contextObject->AddComponent<Di::SceneContext>();

    // Made early because the frame-rate label and the bonus installer below read pages of these
    // settings.
    scene.settings_ = Settings::CreateSceneObject();

    // The follow camera takes its direction from the camera's rotation when it is made.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->tag = Engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetRotation(Engine::Quaternion::Euler(kCameraPitch, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->clearColor = Engine::Color(0.36f, 0.62f, 0.86f, 1.0f);
    // The minimap's own marks (cars, bonuses, dead cars) show on the minimap only.
    camera->cullingMask &= ~((1u << kMinimapMarksLayer) | (1u << MinimapDeadCarMarker::kLayer));
    scene.playerCamera_ = cameraObject->AddComponent<PlayerCamera>();

    Engine::Camera* minimapCamera = MiniMap::CreateCamera();
    Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("HUD", Engine::Vector2(1280, 720));
    Engine::UI::DefaultControls::EnsureEventSystem();
    scene.hud_ = canvas->transform();
    scene.joystick_ = Joystick::Create(scene.hud_);
    // The stick and the minimap start hidden, so neither covers the view before something shows
    // them.
    scene.joystick_->Hide();
    scene.minimap_ = MiniMap::Create(scene.hud_, minimapCamera);
    scene.minimap_->Hide();
    // The frame-rate label the optimization page switches on.
    FpsCounter::Install(*scene.settings_->optimizationSettings, scene.hud_);

    MainInstaller::SceneReferences references;
    references.settings = scene.settings_;
    references.mainCamera = camera;
    references.playerCamera = scene.playerCamera_;
    references.joystick = scene.joystick_;
    references.minimap = scene.minimap_;
    references.minimapCamera = minimapCamera;
    scene.AddInstaller(std::make_unique<MainInstaller>(references));
    scene.AddInstaller(std::make_unique<GameSingalInstaller>());
    scene.AddInstaller(std::make_unique<BonusInstaller>(*scene.settings_->bonusSettings));
    scene.AddInstaller(std::make_unique<PrefabInstaller>());
    scene.AddInstaller(std::make_unique<DrawingInstaller>());
    // Without this option Create binds no screens itself; a caller with its own adds an installer
    // for them before Start.
    if (options.minimalStart) {
        scene.startHint_ = MatchStartHint::Create(scene.hud_);
        scene.AddInstaller(std::make_unique<MatchStartInstaller>(*scene.startHint_));
    }
    return scene;
}

// Call this before Start, which installs what has been queued by then.
void ArenaScene::AddInstaller(std::unique_ptr<Di::Installer> installer) { context_->AddInstaller(std::move(installer)); }

void ArenaScene::Start()
{
    // The bindings have to exist before any object wakes, since waking components may ask for
    // them. The held-back objects follow the context, and clearing their list keeps a later call
    // from switching them on again.
    context_->Install();
    context_->gameObject()->SetActive(true);
    for (Engine::GameObject* object : wakeAfterInstall_) object->SetActive(true);
    wakeAfterInstall_.clear();
}

// Takes the default options and starts at once, which leaves no chance to add installers; callers
// that need some use Create and Start themselves.
ArenaScene CreateArenaScene()
{
    ArenaScene scene = ArenaScene::Create();
    scene.Start();
    return scene;
}

} // namespace Roadix
