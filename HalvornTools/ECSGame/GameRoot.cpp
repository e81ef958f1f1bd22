#include "HalvornTools/ECSGame/GameRoot.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/IOnSceneLoaded.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "HalvornTools/ECSGame/ViewControllerBase.h"
#include "HalvornTools/Reflection/ReflectionUtils.h"
#include "HalvornTools/Time/GameTime.h"
#include "platform/ecs/SystemRegistry.h"
#include "platform/ecs/UpdateOrder.h"
#include "platform/ecs/World.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/reflect/Registry.h"

#include <algorithm>

namespace HalvornTools::ECSGame {

namespace {

// The keys a registered object is stored under: its own class and each base class up to,
// but not including, `stop`.
std::vector<std::type_index> ClassKeys(const Reflect::TypeDescription& type, std::type_index stop)
{
    std::vector<std::type_index> keys;
    for (const Reflect::TypeDescription* t = &type; t != nullptr && t->cppType != stop;) {
        keys.push_back(t->cppType);
        if (!t->base || t->base->type.cppType == stop) break;
        const Reflect::TypeDescription* next = t->base->type.Get();
        // A base that is not described is still a key, but its own bases cannot be known.
        if (next == nullptr) keys.push_back(t->base->type.cppType);
        t = next;
    }
    return keys;
}

} // namespace

std::string GameRoot::ClassName(std::type_index type) const
{
    if (const Reflect::TypeDescription* d = types().Find(type)) return d->fullName;
    return type.name();
}

GameRoot::GameRoot(const GameRoot& other)
    : Engine::Behaviour(other),
      runningType(other.runningType),
      paused(other.paused),
      loadOnAwakeInDebug(other.loadOnAwakeInDebug),
      saveOnPauseOrExitInDebug(other.saveOnPauseOrExitInDebug),
      _timeSpeed(other._timeSpeed)
{
}

void GameRoot::SetTimeSpeed(float value)
{
    _timeSpeed = value;
    GameTime::UpdateEngineTimeSpeed();
}

const Reflect::Registry& GameRoot::types() const { return Reflect::Registry::Global(); }

Ecs::World& GameRoot::world() const
{
    Ecs::World* active = Ecs::World::Active();
    if (active == nullptr) throw Ecs::EcsError("no entity world is active");
    return *active;
}

bool GameRoot::loadOnAwake() const { return loadOnAwakeInDebug || !BuildModeSettings::develop(); }

bool GameRoot::saveOnPauseOrExit() const { return saveOnPauseOrExitInDebug || !BuildModeSettings::develop(); }

bool GameRoot::SaveExists() const { return Serialization::saveExists(); }

// Lookups

Controller& GameRoot::Get(std::type_index type) const
{
    auto it = controllersByType_.find(type);
    if (it == controllersByType_.end())
        throw std::out_of_range("the game root has no controller of class " + ClassName(type));
    return *it->second;
}

Controller& GameRoot::Get(const Reflect::TypeDescription& type) const
{
    auto it = controllersByType_.find(type.cppType);
    if (it == controllersByType_.end())
        throw std::out_of_range("the game root has no controller of class " + type.fullName);
    return *it->second;
}

ViewControllerBase& GameRoot::GetViewController(std::type_index type) const
{
    auto it = viewsByType_.find(type);
    if (it == viewsByType_.end())
        throw std::out_of_range("the game root has no view controller of class " + ClassName(type));
    return *it->second;
}

// Life cycle

void GameRoot::Awake()
{
    instance_ = Engine::Ref<GameRoot>(this);
    GameTime::SetClockSource([]() -> GameClock* { return instance_.Get(); });
    if (Ecs::World::Active() == nullptr) {
        ownWorld_ = std::make_shared<Ecs::World>(types());
        Ecs::World::SetActive(ownWorld_.get());
    }
    sceneLoaded_ = Engine::SceneManager::sceneLoaded().Subscribe([this](const std::string&) {
        sceneLoaded_.Reset();
        NotifySceneLoaded();
    });
    InitWorld([this] {
        if (loadOnAwake() && Load()) firstLaunch_ = false;
        else InitDefault();
    });
}

void GameRoot::OnDestroy()
{
    sceneLoaded_.Reset();
    controllers_.clear();
    controllersByType_.clear();
    views_.clear();
    viewsByType_.clear();
    // The world's systems are this root's controllers: they end with the world it made.
    if (ownWorld_) {
        if (Ecs::World::Active() == ownWorld_.get()) Ecs::World::SetActive(nullptr);
        ownWorld_.reset();
    }
}

void GameRoot::NotifySceneLoaded()
{
    const std::vector<Controller*> list = controllers_;
    for (Controller* controller : list)
        if (auto* listener = dynamic_cast<IOnSceneLoaded*>(controller)) listener->OnSceneLoaded();
}

void GameRoot::InitWorld(const std::function<void()>& setWorldData)
{
    OnBeforeWorldInited();
    setWorldData();
    OnWorldInited();
}

void GameRoot::ResetWorld()
{
    InitWorld([this] { InitDefault(); });
}

void GameRoot::OnBeforeWorldInited()
{
    time_ = 0;
    deltaTime_ = 0;
    Serialization::ClearWorld();
    CreateControllers();
    CreateViewControllers();
}

void GameRoot::InitDefault()
{
    firstLaunch_ = true;
    Serialization::ClearWorld();
    for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i]->InitDefault();
    if (ViewEnabled())
        for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->InitDefault();
}

void GameRoot::OnWorldInited()
{
    for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i]->OnInited();
    if (ViewEnabled())
        for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->OnInited();
    if (onWorldInited.HasHandlers()) onWorldInited.Invoke();
}

// Controllers and views

void GameRoot::CreateControllers()
{
    const Reflect::Registry& registry = types();
    const Reflect::TypeDescription* base = registry.Find<Controller>();
    std::vector<const Reflect::TypeDescription*> classes;
    if (base != nullptr)
        for (const Reflect::TypeDescription* t : ReflectionUtils::GetAllDerivedTypes(base, registry))
            if (ReflectionUtils::CanCreateInstance(t)) classes.push_back(t);
    // Throws, naming the classes, when the declarations form a cycle.
    Ecs::SortByUpdateOrder(classes);

    controllers_.clear();
    controllersByType_.clear();
    framesToUpdate_.clear();
    Ecs::SystemRegistry& systems = world().Systems();
    for (const Reflect::TypeDescription* type : classes) {
        auto* controller = dynamic_cast<Controller*>(&systems.GetOrCreateSystem(*type));
        if (controller == nullptr) throw Ecs::EcsError(type->fullName + " is not a controller");
        controllers_.push_back(controller);
        for (std::type_index key : ClassKeys(*type, typeid(Controller))) controllersByType_[key] = controller;
        framesToUpdate_.push_back(1);
    }
    InjectControllers();
}

void GameRoot::InjectControllers()
{
    const Reflect::TypeDescription* self = GetTSelf();
    void* address = SelfAddress();
    if (self == nullptr || address == nullptr) return;
    auto controllerOfExactly = [&](const Reflect::TypeDescription* declared) -> Controller* {
        if (declared == nullptr) return nullptr;
        for (Controller* c : controllers_)
            if (&c->type() == declared) return c;
        return nullptr;
    };
    auto boxed = [](Controller* c) {
        // The description is of the controller's exact class, so its most derived address.
        return Reflect::Value(Reflect::ObjectRef{&c->type(), std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(c))});
    };
    // Own members of every visibility that are public, then the public instance members
    // inherited from the bases.
    for (const Reflect::TypeDescription* t = self; t != nullptr; t = t->BaseType()) {
        for (const auto& field : t->fields) {
            if (!field->IsPublic() || (t != self && field->isStatic) || !field->holdsReference) continue;
            if (Controller* c = controllerOfExactly(field->DeclaredType())) field->Set(address, boxed(c));
        }
        for (const auto& property : t->properties) {
            if (!property->IsPublic() || (t != self && property->isStatic) || property->indexType) continue;
            Controller* c = controllerOfExactly(property->DeclaredType());
            if (c == nullptr) continue;
            if (!property->hasSetter)
                throw Reflect::InvalidOperationError("the property " + property->name + " of " + self->fullName +
                                                     " receives a controller but cannot be written");
            property->Set(address, boxed(c));
        }
    }
}

void GameRoot::CreateViewControllers()
{
    views_.clear();
    viewsByType_.clear();
    if (!ViewEnabled()) return;
    const Reflect::Registry& registry = types();
    const Reflect::TypeDescription* base = registry.Find<ViewControllerBase>();
    if (base == nullptr) return;
    for (const Reflect::TypeDescription* t : ReflectionUtils::GetAllDerivedTypes(base, registry)) {
        if (!ReflectionUtils::CanCreateInstance(t)) continue;
        Reflect::Value made = ReflectionUtils::CallStaticMethod(t, "EnsureInstance");
        auto* view = made.As<ViewControllerBase*>();
        if (view == nullptr) throw Ecs::EcsError("EnsureInstance of " + t->fullName + " gave no view controller");
        views_.push_back(view);
        for (std::type_index key : ClassKeys(*t, typeid(ViewControllerBase))) viewsByType_[key] = view;
    }
}

// Stepping

void GameRoot::Update()
{
    // The scaled delta: game time stands still while the engine's time scale is 0.
    if (runningType == GameRunningType::Auto) UpdatePlayerLoop(Engine::Time::deltaTime());
    AutosaveStep();
}

void GameRoot::AutosaveStep()
{
    if (!autosaveEnabled() || autosaveInterval() < 0) return;
    remainingToAutoSave_ -= GameTime::deltaTime();
    if (remainingToAutoSave_ > 0) return;
    // Reset first, so a failing save is tried again one interval later, not every frame.
    remainingToAutoSave_ = autosaveInterval();
    Save();
}

void GameRoot::UpdatePlayerLoop(float deltaTime)
{
    if (paused) return;
    time_ += deltaTime;
    deltaTime_ = deltaTime;
    // By index: a controller may be added to the list while the loop runs.
    for (std::size_t i = 0; i < controllers_.size() && i < framesToUpdate_.size(); ++i) {
        if (--framesToUpdate_[i] >= 1) continue;
        framesToUpdate_[i] = controllers_[i]->updateEvery();
        controllers_[i]->Update();
    }
    if (ViewEnabled())
        for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->OnUpdate();
}

void GameRoot::RunGame(float duration, float dt)
{
    if (!(dt > 0)) throw std::invalid_argument("RunGame needs a step above 0");
    const GameRunningType before = runningType;
    runningType = GameRunningType::Manual;
    while (duration > 0) {
        const float step = std::min(duration, dt);
        UpdatePlayerLoop(step);
        duration -= step;
    }
    runningType = before;
}

void GameRoot::FixedUpdate()
{
    const float step = Engine::Time::fixedDeltaTime();
    for (std::size_t i = 0; i < controllers_.size(); ++i) controllers_[i]->OnFixedUpdate(step);
}

// Saving

bool GameRoot::Save()
{
    try {
        // A file that cannot be written is logged by the writer, and the old file stays.
        Serialization::SaveWorld();
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("the world could not be saved: ") + e.what());
    }
    return false;
}

bool GameRoot::Load()
{
    return Serialization::TryLoadWorld([this](int from, int to) { OnNewVersion(from, to); });
}

void GameRoot::OnApplicationQuit()
{
    if (saveOnPauseOrExit()) Save();
}

void GameRoot::OnApplicationPause(bool pausedNow)
{
    if (saveOnPauseOrExit() && pausedNow) Save();
}

} // namespace HalvornTools::ECSGame
