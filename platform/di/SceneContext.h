#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Di {

// The component that runs a scene's container; the container and its singles live as long
// as this component (its scene).
//
// Awake: the installers run in the order they were added, then the eager objects are made,
// the given instances and every IInjectable component of the scene are injected. Add this
// component first when building a scene, so its Awake runs before the others'. Start (first
// of all Starts): Initialize. Update (first of all Updates, by the lowest execution order):
// Tick, so the bound tickables run before the components' per-frame hooks. OnDestroy:
// Dispose.
class SceneContext : public Engine::Behaviour {
public:
    explicit SceneContext(const Reflect::Registry& registry = Reflect::Registry::Global());
    ~SceneContext() override;

    Container& container() { return *container_; }

    // A scene installer (a component of the scene) or a plain one owned by this context.
    void AddInstaller(MonoInstaller& installer);
    void AddInstaller(std::unique_ptr<Installer> installer);
    // Runs the installers and resolves the scene now; Awake does it when not done yet.
    void Install();
    bool installed() const { return installed_; }

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Container> container_;
    std::vector<Engine::Ref<MonoInstaller>> monoInstallers_;
    std::vector<std::unique_ptr<Installer>> installers_;
    // Installers in the order they were added: a scene one (index into monoInstallers_) or
    // an owned one (index into installers_).
    std::vector<std::pair<bool, std::size_t>> order_;
    bool installed_ = false;
};

} // namespace Di
