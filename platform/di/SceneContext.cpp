/*
 * Ties a container to a scene's life through the component hooks. Awake runs the installers in the
 * order they were added, resolves the root objects and injects the scene's components; Start,
 * Update and OnDestroy pass on to Initialize, Tick and Dispose.
 */
#include "platform/di/SceneContext.h"

#include "platform/engine/SceneManager.h"

#include <limits>

namespace Di {

SceneContext::SceneContext(const Reflect::Registry& registry) : container_(std::make_unique<Container>(registry)) {}

SceneContext::~SceneContext() = default;

void SceneContext::AddInstaller(MonoInstaller& installer)
{
    if (installed_) throw DiError("installers cannot be added after the scene's container was installed");
    // Records which list holds the installer and where, so both kinds run in one common order of
    // adding.
    order_.emplace_back(true, monoInstallers_.size());
    monoInstallers_.emplace_back(&installer);
}

void SceneContext::AddInstaller(std::unique_ptr<Installer> installer)
{
    if (installed_) throw DiError("installers cannot be added after the scene's container was installed");
    if (!installer) throw DiError("a null installer cannot be added");
    order_.emplace_back(false, installers_.size());
    installers_.push_back(std::move(installer));
}

void SceneContext::Install()
{
    if (installed_) return;
    installed_ = true;
    for (const auto& [isScene, index] : order_) {
        if (isScene) {
            if (MonoInstaller* installer = monoInstallers_[index].Get()) container_->Install(*installer);
            else throw DiError("a scene installer of " + name() + " has been destroyed");
        } else {
            container_->Install(*installers_[index]);
        }
    }
    // Runs before the scene is injected, so eager objects already exist when components ask for
    // them.
    container_->ResolveRoots();
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
        container_->InjectGameObject(*root);
}

int SceneContext::ExecutionOrder() const
{
    // The smallest int, so no other component can have a lower order.
    return std::numeric_limits<int>::min();
}

void SceneContext::Awake()
{
    Install();
}

void SceneContext::Start()
{
    container_->Initialize();
}

void SceneContext::Update()
{
    container_->Tick();
}

void SceneContext::OnDestroy()
{
    container_->Dispose();
}

} // namespace Di
