#pragma once

#include "HalvornTools/ECSGame/Shared/GameRunningType.h"
#include "HalvornTools/Time/GameClock.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Ecs {
class World;
}
namespace Reflect {
class Registry;
class TypeDescription;
} // namespace Reflect

namespace HalvornTools::ECSGame {

class Controller;
class ViewControllerBase;

// The root of a game's entity world. On creation it makes (or takes) the active entity world,
// creates one controller per concrete Controller class in update order, hands them to its own
// public members of their exact class, loads the world save or builds the default world, and
// then tells controllers and view controllers that the world is ready. Each frame it steps
// the loop and counts down its autosave; it saves on going to the background and on quit.
// One live root per scene, whose clock game time reads; a game derives its root from
// GameRootOf<TSelf>.
class GameRoot : public Engine::Behaviour, public GameClock {
public:
    // The root registered last; the handle reads gone once that root is destroyed and empty
    // before any root was created.
    static const Engine::Ref<GameRoot>& instance() { return instance_; }

    // Game time: the sum of the deltas of the loop steps run since the world was initialised.
    float time() const override { return time_; }
    // The delta of the last loop step run.
    float deltaTime() const override { return deltaTime_; }

    // The root's time multiplier; setting it re-applies the engine's time scale.
    float timeSpeed() const override { return _timeSpeed; }
    virtual void SetTimeSpeed(float value);

    // Read each frame, so a change takes effect from the next frame.
    GameRunningType runningType = GameRunningType::Auto;
    GameRunningType loopRunningType() const override { return runningType; }
    void SetLoopRunningType(GameRunningType type) override { runningType = type; }
    // While set, loop steps do nothing; fixed steps still reach the controllers.
    bool paused = false;
    // Develop builds read the save only with this set, and save by themselves only with
    // saveOnPauseOrExitInDebug set; other builds always do both.
    bool loadOnAwakeInDebug = true;
    bool saveOnPauseOrExitInDebug = true;

    // Raised at the end of every world initialisation.
    Engine::Event<> onWorldInited;

    // The current world was built by InitDefault rather than loaded.
    bool firstLaunch() const { return firstLaunch_; }
    float remainingToAutoSave() const { return remainingToAutoSave_; }

    // Controllers in update order; view controllers in discovery order.
    const std::vector<Controller*>& controllers() const { return controllers_; }
    const std::vector<ViewControllerBase*>& views() const { return views_; }

    // The controller stored under class T: its own class or any base class below Controller
    // (the later one in update order wins a shared base). Throws std::out_of_range when none.
    template <class T> T& Get() { return dynamic_cast<T&>(Get(std::type_index(typeid(T)))); }
    Controller& Get(std::type_index type) const;
    Controller& Get(const Reflect::TypeDescription& type) const;
    template <class T> T& GetViewController()
    {
        return dynamic_cast<T&>(GetViewController(std::type_index(typeid(T))));
    }
    ViewControllerBase& GetViewController(std::type_index type) const;

    bool ViewEnabled() const { return runningType == GameRunningType::Auto; }
    bool loadOnAwake() const;
    bool saveOnPauseOrExit() const;
    bool autosaveEnabled() const { return saveOnPauseOrExit(); }
    bool SaveExists() const;

    // Rebuilds the default world.
    virtual void ResetWorld();
    // Writes the world now. An error of the capture or the write is logged, never thrown, so
    // no hook loses its frame; false then.
    virtual bool Save();

    // One loop step with the given delta, for owners that step the loop themselves.
    void UpdateManual(float deltaTime) { UpdatePlayerLoop(deltaTime); }
    // Steps the loop in Manual mode in steps of at most dt until duration is used up.
    void RunGame(float duration, float dt);

    // The type descriptions the root discovers its controllers and view controllers in and
    // its world works with.
    virtual const Reflect::Registry& types() const;
    // The entity world this root works on (the active one).
    Ecs::World& world() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    GameRoot() = default;
    // Copies the scene settings only: a copy builds its own world when it wakes.
    GameRoot(const GameRoot& other);
    GameRoot& operator=(const GameRoot&) { return *this; }

    // The class whose public members receive the controllers, and this root as an object of
    // it; none for a root without such members.
    virtual const Reflect::TypeDescription* GetTSelf() const { return nullptr; }
    virtual void* SelfAddress() { return nullptr; }

    // Resets the clock, clears the world, creates controllers and view controllers.
    virtual void OnBeforeWorldInited();
    virtual void InitWorld(const std::function<void()>& setWorldData);
    virtual void InitDefault();
    // Tells controllers and view controllers that the world is ready; raises onWorldInited.
    virtual void OnWorldInited();
    // Never called: saves are rebound by names, not migrated per version.
    virtual void OnNewVersion(int versionFrom, int versionTo) {}
    // Seconds of game time between autosaves; below 0 switches autosave off.
    virtual float autosaveInterval() const { return 60; }

    // The active entity world.
    Ecs::World& manager() const { return world(); }

    void UpdatePlayerLoop(float deltaTime);
    // Loads the save into the world; false when there is none or it cannot be used.
    bool Load();

private:
    void CreateControllers();
    void InjectControllers();
    void CreateViewControllers();
    void AutosaveStep();
    void NotifySceneLoaded();
    std::string ClassName(std::type_index type) const;

    static inline Engine::Ref<GameRoot> instance_;

    std::vector<int> framesToUpdate_;
    std::vector<Controller*> controllers_;
    std::unordered_map<std::type_index, Controller*> controllersByType_;
    std::vector<ViewControllerBase*> views_;
    std::unordered_map<std::type_index, ViewControllerBase*> viewsByType_;
    bool firstLaunch_ = false;
    float remainingToAutoSave_ = 0;
    float time_ = 0;
    float deltaTime_ = 0;
    float _timeSpeed = 1;

    // The world this root made because none was active; it ends with the root.
    std::shared_ptr<Ecs::World> ownWorld_;
    Engine::Subscription sceneLoaded_;
};

// The typed root of a game: `class CarRoot : public GameRootOf<CarRoot>`. Its public
// controller members (described with the class) receive the controllers of their exact class.
template <class TSelf>
class GameRootOf : public GameRoot {
public:
    static const Engine::Ref<TSelf>& instance() { return typedInstance_; }

    void Awake() override
    {
        typedInstance_ = Engine::Ref<TSelf>(static_cast<TSelf*>(this));
        GameRoot::Awake();
    }

protected:
    GameRootOf() = default;
    GameRootOf(const GameRootOf& other) = default;

    const Reflect::TypeDescription* GetTSelf() const override;
    void* SelfAddress() override { return static_cast<TSelf*>(this); }

private:
    static inline Engine::Ref<TSelf> typedInstance_;
};

} // namespace HalvornTools::ECSGame

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

template <class TSelf> const Reflect::TypeDescription* GameRootOf<TSelf>::GetTSelf() const
{
    return types().template Find<TSelf>();
}

} // namespace HalvornTools::ECSGame
