#pragma once

#include "platform/di/Installer.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}
namespace Di {
class SceneContext;
}

// The arena's on-screen stick lives outside the namespace.
class Joystick;

namespace Roadix {

class MatchStartHint;
class MiniMap;
class PlayerCamera;
class Settings;

// Places the arena in the current scene: the settings, the main camera looking down on the
// ground with the follow camera, the minimap camera, the HUD (joystick, minimap) and the scene
// context with the arena's installers. Other layers add their installers and scene objects
// between Create and Start, so that one container serves the whole scene.
class ArenaScene {
public:
    // The main camera's fixed look down on the arena (degrees below the horizon).
    static constexpr float kCameraPitch = 55.0f;
    static constexpr float kCameraFieldOfView = 60.0f;
    // Layer of the cars' and bonuses' marks drawn for the minimap.
    static constexpr int kMinimapMarksLayer = 8;

    struct Options {
        // The one-line start hint stands in for the screens until they exist.
        bool minimalStart = true;
    };

    static ArenaScene Create(const Options& options);
    static ArenaScene Create() { return Create(Options{}); }

    void AddInstaller(std::unique_ptr<Di::Installer> installer);
    // Objects made inactive by another layer that must wake only after the scene is injected.
    void WakeAfterInstall(Engine::GameObject* object) { wakeAfterInstall_.push_back(object); }
    // Runs every installer, injects the scene and wakes the context; the container's start-up
    // runs on the next frame.
    void Start();

    Di::SceneContext& context() const { return *context_; }
    Settings& settings() const { return *settings_; }
    PlayerCamera& playerCamera() const { return *playerCamera_; }
    Engine::Transform* hud() const { return hud_; }
    ::Joystick* joystick() const { return joystick_; }
    MiniMap* minimap() const { return minimap_; }
    MatchStartHint* startHint() const { return startHint_; }

private:
    Di::SceneContext* context_ = nullptr;
    Settings* settings_ = nullptr;
    PlayerCamera* playerCamera_ = nullptr;
    Engine::Transform* hud_ = nullptr;
    ::Joystick* joystick_ = nullptr;
    MiniMap* minimap_ = nullptr;
    MatchStartHint* startHint_ = nullptr;
    std::vector<Engine::GameObject*> wakeAfterInstall_;
};

// The arena alone, started: what the tests and the arena-only scene use.
ArenaScene CreateArenaScene();

} // namespace Roadix
