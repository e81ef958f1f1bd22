#pragma once

#include "platform/engine/BehaviourList.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

// Owns every scene object of the running engine and drives the component life cycle:
// hierarchy bookkeeping, the hooks, deferred and immediate destruction.
//
// Destroyed objects leave the hierarchy and read gone at once, but their memory is freed only
// when no hook is running (the "graveyard"), so a hook that destroys its own object, or a
// caller higher up the stack, never runs on freed memory.
class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    // The running engine's graph; throws std::logic_error when no Runtime exists.
    static SceneGraph& Current();

    GameObject* CreateGameObject(std::string name, Transform* parent, bool active = true);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);

    std::vector<Transform*>& roots() { return roots_; }
    void Visit(bool includeInactive, const std::function<void(GameObject&)>& visit);

    // Brings hooks in line after a change of the active flags, the parent or enabled.
    void RefreshActive(GameObject& object);
    void Sync(Behaviour& behaviour);

    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    void ProcessDestroyQueue();
    // Immediate destroy of every root; the ones kept across scene loads stay when asked.
    void DestroyRoots(bool keepDontDestroyOnLoad);
    void FlushGraveyard();
    void SetShuttingDown() { shuttingDown_ = true; }

    // While one is alive, Awake (and OnEnable) of new components wait; they run, in the
    // order the components were added, when the outermost scope ends.
    class ConstructionScope {
    public:
        explicit ConstructionScope(SceneGraph& graph);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        SceneGraph& graph_;
    };

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Runs code on behalf of the engine: an escaping exception is logged with the context
    // ("in Update of Player (Car)") and the memory of destroyed objects stays until it returns.
    void Guarded(const char* hook, const Component* component, const std::function<void()>& call);
    class DispatchScope {
    public:
        explicit DispatchScope(SceneGraph& graph) : graph_(graph) { ++graph_.dispatchDepth_; }
        ~DispatchScope() { --graph_.dispatchDepth_; }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        SceneGraph& graph_;
    };

    const std::string& activeSceneName() const { return activeSceneName_; }
    void SetActiveSceneName(std::string name) { activeSceneName_ = std::move(name); }
    Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }

    std::size_t objectCount() const { return objects_.size(); }
    std::size_t behaviourCount() const { return behaviours_.size(); }
    // Behaviours an Update walk visits: those awake that were not yet seen keeping the base Update.
    std::size_t updateWalkCount() const { return updates_.size(); }

private:
    using Token = std::shared_ptr<LifeToken>;

    void Awaken(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour);
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    void Bury(GameObject& object);
    // Runs hook for each started, active and enabled behaviour of the phase's list; one seen
    // running the base hook (baseBit) leaves the list.
    template <typename Hook>
    void ForEachRunning(const char* name, BehaviourList& phase, std::uint8_t baseBit, Hook hook);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    // Every awake behaviour (the broadcasts), and one list per per-frame phase.
    BehaviourList behaviours_{0};
    BehaviourList fixedUpdates_{1};
    BehaviourList updates_{2};
    BehaviourList lateUpdates_{3};
    std::uint64_t nextSequence_ = 1;
    std::vector<Token> startQueue_;
    std::vector<Token> awakeQueue_;
    std::vector<Token> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int constructionDepth_ = 0;
    int dispatchDepth_ = 0;
    bool shuttingDown_ = false;
    std::string activeSceneName_;
    Event<const std::string&> sceneLoaded_;
};

} // namespace Engine
