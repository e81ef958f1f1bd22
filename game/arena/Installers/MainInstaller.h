#pragma once

#include "platform/di/Installer.h"

namespace Engine {
class Camera;
}

// The arena's on-screen stick lives outside the namespace.
class Joystick;

namespace Roadix {

class MiniMap;
class PlayerCamera;
class Settings;

// Binds the arena's core: the collision engine, the map, the game manager, the computer
// drivers, the car spawner and the car factory, and the scene's settings, main and minimap
// cameras, follow camera, joystick and minimap.
class MainInstaller final : public Di::Installer {
public:
    struct SceneReferences {
        Settings* settings = nullptr;
        Engine::Camera* mainCamera = nullptr;
        PlayerCamera* playerCamera = nullptr;
        ::Joystick* joystick = nullptr;
        MiniMap* minimap = nullptr;
        Engine::Camera* minimapCamera = nullptr;
    };

    static constexpr const char* kCarsGroup = "Cars";
    static constexpr int kCollisionEngineOrder = -10;
    static constexpr int kAIManagerOrder = -20;

    explicit MainInstaller(const SceneReferences& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override;

private:
    SceneReferences scene_;
};

} // namespace Roadix
