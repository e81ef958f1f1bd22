/*
 * Keeps the tree of scene objects and runs the life cycle hooks of their behaviours. Sync is the
 * central step: it compares a behaviour's flags with what has already been called, and runs Awake,
 * OnEnable or OnDisable to close the gap. Awakened behaviours join the phase lists and the start
 * queue, which the Run methods walk. Destruction claims objects, runs their hooks, unlinks them
 * and parks the memory in the graveyard. Since hooks may create or destroy anything, work lists
 * hold life tokens, and flags are set before the hook they describe.
 */
#include "platform/engine/SceneGraph.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// Gives null once the token's object is gone. The cast is unchecked, so the token must be non-null
// and must have come from a Behaviour.
Behaviour* AsBehaviour(const std::shared_ptr<LifeToken>& token)
{
    return token->object ? static_cast<Behaviour*>(token->object) : nullptr;
}

// Returns tokens in component order, not pointers, so a caller can run hooks over the result and
// notice which behaviours a previous hook destroyed.
std::vector<std::shared_ptr<LifeToken>> BehavioursOf(GameObject& object)
{
    std::vector<std::shared_ptr<LifeToken>> found;
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentAt(i))) found.push_back(behaviour->lifeToken());
    return found;
}

} // namespace

SceneGraph::SceneGraph() = default;

SceneGraph::~SceneGraph()
{
    shuttingDown_ = true;
    DestroyRoots(false);
    FlushGraveyard();
    // Objects still here were made while shutting down; free them without hooks.
    objects_.clear();
}

SceneGraph& SceneGraph::Current() { return Runtime::Current().graph(); }

GameObject* SceneGraph::CreateGameObject(std::string name, Transform* parent, bool active)
{
    if (shuttingDown_) throw std::logic_error("Cannot create '" + name + "': the engine is shutting down");
    if (parent && (!parent->IsAlive() || parent->gameObject()->destroying_))
        throw std::logic_error("Cannot create '" + name + "' under a destroyed object");

    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // storeIndex_ must match the object's slot in objects_, because Bury uses it to remove the
    // object without a search.
    object->storeIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(owned));

    Transform* transform = object->transform();
    transform->parent_ = parent;
    if (parent) {
        parent->children_.push_back(transform);
        object->dontDestroyOnLoad_ = parent->gameObject()->dontDestroyOnLoad_;
    } else {
        roots_.push_back(transform);
    }
    object->activeSelf_ = active;
    // The flags are written directly and no hooks run here. An object created active under an
    // inactive parent has activeSelf_ true and activeInHierarchy_ false.
    object->activeInHierarchy_ = active && (!parent || parent->gameObject()->activeInHierarchy_);
    return object;
}

void SceneGraph::AttachComponent(GameObject& object, std::unique_ptr<Component> component)
{
    if (!object.IsAlive() || object.destroying_)
        throw std::logic_error("Cannot add a component to '" + object.name() + "': it is being destroyed");
    Component* added = component.get();
    // The back pointers and the ownership are settled before Sync, which may run Awake and
    // OnEnable before this method returns.
    added->gameObject_ = &object;
    added->transform_ = object.transform_;
    object.components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(added)) Sync(*behaviour);
}

void SceneGraph::Visit(bool includeInactive, const std::function<void(GameObject&)>& visit)
{
    // By index, because visit may add roots and make the vector reallocate; roots appended this
    // way are reached in the same pass.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->gameObject()->VisitHierarchy(includeInactive, visit);
}

void SceneGraph::RefreshActive(GameObject& object)
{
    // Set every flag of the subtree first, then run hooks, so hooks see a settled hierarchy.
    std::vector<GameObject*> changed;
    // Reads the parent's flag after it has been updated, so this relies on parents being visited
    // before their children.
    object.VisitHierarchy(true, [&](GameObject& each) {
        Transform* parent = each.transform()->parent();
        bool active = each.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
        if (active != each.activeInHierarchy_) {
            each.activeInHierarchy_ = active;
            changed.push_back(&each);
        }
    });
    // All tokens are gathered before the first hook runs, since a hook may destroy objects in
    // changed. Sync reads the flags afresh, so a hook that switches something back is respected.
    std::vector<std::shared_ptr<LifeToken>> behaviours;
    for (GameObject* each : changed)
        for (auto& token : BehavioursOf(*each)) behaviours.push_back(std::move(token));
    for (const auto& token : behaviours)
        if (Behaviour* behaviour = AsBehaviour(token)) Sync(*behaviour);
}

// Can be called repeatedly: with nothing to change it runs no hook. On an active object with
// enabled_ false, a first call runs Awake but not OnEnable; setting enabled_ and syncing again
// then runs OnEnable alone.
void SceneGraph::Sync(Behaviour& behaviour)
{
    if (!behaviour.IsAlive() || behaviour.destroying_) return;
    GameObject* object = behaviour.gameObject();
    if (object->activeInHierarchy_ && !behaviour.awoken_) {
        if (constructionDepth_ > 0) {
            // A behaviour may be queued twice; the second Sync finds awoken_ set and does not
            // awaken it again.
            awakeQueue_.push_back(behaviour.lifeToken());
            return;
        }
        Awaken(behaviour);
        // Awake may have destroyed its own behaviour, which must then not be enabled.
        if (!behaviour.IsAlive() || behaviour.destroying_) return;
    }
    bool shouldBeEnabled = behaviour.awoken_ && behaviour.enabled_ && object->activeInHierarchy_;
    if (shouldBeEnabled && !behaviour.onEnableCalled_) {
        // Set before the hook, so a Sync from inside OnEnable does not call it again, and one that
        // finds the behaviour disabled runs OnDisable.
        behaviour.onEnableCalled_ = true;
        Guarded("OnEnable", &behaviour, [&] { behaviour.OnEnable(); });
    } else if (!shouldBeEnabled && behaviour.onEnableCalled_) {
        behaviour.onEnableCalled_ = false;
        Guarded("OnDisable", &behaviour, [&] { behaviour.OnDisable(); });
    }
}

void SceneGraph::Awaken(Behaviour& behaviour)
{
    // Set first, so a Sync reached from the hooks below does not awaken it a second time. If
    // ExecutionOrder throws, order stays 0.
    behaviour.awoken_ = true;
    int order = 0;
    Guarded("ExecutionOrder", &behaviour, [&] { order = behaviour.ExecutionOrder(); });
    behaviour.order_ = order;
    behaviour.sequence_ = nextSequence_++;
    // The behaviour joins every phase list whether or not it overrides the hook; ForEachRunning
    // drops it later. Listing comes before Awake, so a destroy from inside Awake finds it there to
    // unlist.
    for (BehaviourList* list : {&behaviours_, &fixedUpdates_, &updates_, &lateUpdates_}) list->Add(&behaviour);
    startQueue_.push_back(behaviour.lifeToken());
    Guarded("Awake", &behaviour, [&] { behaviour.Awake(); });
}

void SceneGraph::Unlist(Behaviour& behaviour)
{
    // Also reached for behaviours that never awoke or already left a phase list, so Remove has to
    // accept one that is absent.
    for (BehaviourList* list : {&behaviours_, &fixedUpdates_, &updates_, &lateUpdates_}) list->Remove(&behaviour);
}

SceneGraph::ConstructionScope::ConstructionScope(SceneGraph& graph) : graph_(graph) { ++graph_.constructionDepth_; }

SceneGraph::ConstructionScope::~ConstructionScope()
{
    // Only the outermost scope drains the queue. A scope opened by one of the Awake hooks below
    // drains its own additions when it ends, before this loop goes on.
    if (--graph_.constructionDepth_ > 0) return;
    // Awake may build more: those run at once, as nothing is being constructed any more.
    auto queue = std::move(graph_.awakeQueue_);
    graph_.awakeQueue_.clear();
    for (const auto& token : queue)
        if (Behaviour* behaviour = AsBehaviour(token)) graph_.Sync(*behaviour);
    graph_.FlushGraveyard();
}

void SceneGraph::Guarded(const char* hook, const Component* component, const std::function<void()>& call)
{
    // Outlives the catch block, so the component's name and type can still be read for the log
    // even if the call destroyed it. The scope does not flush when it ends; callers do that.
    DispatchScope scope(*this);
    try {
        call();
    } catch (...) {
        std::string context = "in ";
        context += hook;
        if (component)
            context += " of " + component->name() + " (" + ShortTypeName(typeid(*component)) + ")";
        Debug::LogCurrentException(context);
    }
}

// Behaviours whose Start has not run are passed over, so one awakened during a walk waits for a
// RunStarts first. baseHooks_ is tested after the call because running the hook is what shows
// whether it is the base one.
template <typename Hook>
void SceneGraph::ForEachRunning(const char* name, BehaviourList& phase, std::uint8_t baseBit, Hook hook)
{
    phase.ForEach([&](Behaviour* behaviour) {
        if (!behaviour->started_ || !behaviour->isActiveAndEnabled()) return;
        Guarded(name, behaviour, [&] { hook(*behaviour); });
        // The base hook does nothing, and will do nothing on any later frame either. (Its
        // memory is still here: the graveyard is flushed after the walk.)
        if (behaviour->baseHooks_ & baseBit) phase.Remove(behaviour);
    });
    FlushGraveyard();
}

void SceneGraph::RunStarts()
{
    // Dead entries must go before the sort, whose comparison dereferences both behaviours. The
    // sort is stable: A (0), B (-10), C (0) start as B, A, C. Those added during the pass follow
    // in the order they awoke.
    std::erase_if(startQueue_, [](const auto& token) { return !token || !AsBehaviour(token); });
    std::stable_sort(startQueue_.begin(), startQueue_.end(), [](const auto& a, const auto& b) {
        return AsBehaviour(a)->order_ < AsBehaviour(b)->order_;
    });
    // By index: a Start may add components whose Start then runs in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* behaviour = AsBehaviour(startQueue_[i]);
        if (!behaviour || behaviour->started_) {
            startQueue_[i].reset();
            continue;
        }
        // An inactive or disabled behaviour keeps its place in the queue and is looked at again in
        // the next pass.
        if (!behaviour->isActiveAndEnabled()) continue;
        // Marked before the call, so a Start that throws is logged and not tried again.
        behaviour->started_ = true;
        startQueue_[i].reset();
        Guarded("Start", behaviour, [&] { behaviour->Start(); });
    }
    std::erase_if(startQueue_, [](const auto& token) { return !token; });
    FlushGraveyard();
}

void SceneGraph::RunFixedUpdate()
{
    ForEachRunning("FixedUpdate", fixedUpdates_, Behaviour::kBaseFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
}
void SceneGraph::RunUpdate()
{
    ForEachRunning("Update", updates_, Behaviour::kBaseUpdate, [](Behaviour& b) { b.Update(); });
}
void SceneGraph::RunLateUpdate()
{
    ForEachRunning("LateUpdate", lateUpdates_, Behaviour::kBaseLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

void SceneGraph::BroadcastApplicationPause(bool paused)
{
    // Unlike the per-frame walks this does not ask for started_, so behaviours that are awake but
    // still waiting for Start are told too.
    behaviours_.ForEach([&](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled())
            Guarded("OnApplicationPause", behaviour, [&] { behaviour->OnApplicationPause(paused); });
    });
    FlushGraveyard();
}

void SceneGraph::BroadcastApplicationQuit()
{
    // Each call is guarded, so a hook that throws does not keep the others from hearing of the
    // quit.
    behaviours_.ForEach([&](Behaviour* behaviour) {
        if (behaviour->isActiveAndEnabled())
            Guarded("OnApplicationQuit", behaviour, [&] { behaviour->OnApplicationQuit(); });
    });
    FlushGraveyard();
}

// Only marks and records: the object stays alive and keeps getting hooks until
// ProcessDestroyQueue. The destroyQueued_ flag drops repeated requests.
void SceneGraph::QueueDestroy(Object* object)
{
    if (!object || !object->IsAlive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (gameObject->destroyQueued_ || gameObject->destroying_) return;
        gameObject->destroyQueued_ = true;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component)) {
            Debug::LogError(Format("Cannot destroy the transform of '{0}'; destroy its scene object instead",
                                   component->name()));
            return;
        }
        if (component->destroyQueued_) return;
        component->destroyQueued_ = true;
    } else {
        return;
    }
    // A token, so an object destroyed immediately in the meantime is skipped when the queue is
    // processed.
    destroyQueue_.push_back(object->lifeToken());
}

void SceneGraph::ProcessDestroyQueue()
{
    // Destroy hooks may queue more; those go in the same frame.
    while (!destroyQueue_.empty()) {
        // Moved out because destroy hooks append to destroyQueue_ during the loop. If A's
        // OnDestroy queues B, B goes in the second round; the work ends when a round queues
        // nothing.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& token : queue)
            if (token->object) DestroyNow(token->object);
    }
    FlushGraveyard();
}

void SceneGraph::DestroyNow(Object* object)
{
    if (!object || !object->IsAlive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        DestroyGameObject(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponent(*component);
    // Outside any dispatch this frees the memory at once, so the caller must not use the pointer
    // afterwards. Inside a hook it does nothing and the memory waits.
    FlushGraveyard();
}

// Works in stages: claim the subtree, run the hooks while the hierarchy is still intact, then
// bury. From the claim on, AttachComponent and CreateGameObject refuse these objects.
void SceneGraph::DestroyGameObject(GameObject& root)
{
    if (root.destroying_) return;
    // Claim the subtree; parts already claimed by a destroy further up the stack (a destroy
    // hook destroying a relative) are left to it, so no hook runs twice.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> claim = [&](GameObject& each) {
        if (each.destroying_) return;
        each.destroying_ = true;
        subtree.push_back(&each);
        for (std::size_t i = 0; i < each.transform()->children_.size(); ++i)
            claim(*each.transform()->children_[i]->gameObject());
    };
    claim(root);

    std::vector<std::shared_ptr<LifeToken>> behaviours;
    for (GameObject* each : subtree) {
        for (auto& token : BehavioursOf(*each)) {
            Behaviour* behaviour = AsBehaviour(token);
            // Already being destroyed by a DestroyComponent further up the stack, which runs the
            // remaining hooks itself. Setting destroying_ on the others makes Sync ignore them
            // from here on.
            if (behaviour->destroying_) continue;
            behaviour->destroying_ = true;
            behaviours.push_back(std::move(token));
        }
    }
    // Disable hooks for the whole subtree, then destroy hooks, parents before children.
    for (const auto& token : behaviours) {
        Behaviour* behaviour = AsBehaviour(token);
        if (behaviour && behaviour->onEnableCalled_) {
            behaviour->onEnableCalled_ = false;
            Guarded("OnDisable", behaviour, [&] { behaviour->OnDisable(); });
        }
    }
    for (const auto& token : behaviours) {
        Behaviour* behaviour = AsBehaviour(token);
        // OnDestroy goes only to behaviours that awoke, just as OnDisable above goes only to those
        // with an open OnEnable.
        if (behaviour && behaviour->awoken_) Guarded("OnDestroy", behaviour, [&] { behaviour->OnDestroy(); });
    }

    // The raw pointers are still valid even if a hook buried some of these objects: flushes
    // requested inside hooks are held back by the dispatch depth.
    for (GameObject* each : subtree) Bury(*each);
}

// Takes one object out of the hierarchy and the store, marks it and its components gone,
// and keeps the memory in the graveyard until no hook runs.
void SceneGraph::Bury(GameObject& object)
{
    // A destroy hook may already have destroyed it (say, through its parent).
    if (!object.IsAlive()) return;
    Transform* transform = object.transform();
    // Parents are claimed and so buried first, which clears the child's parent_. Such a child
    // takes the roots_ branch, where the erase finds nothing.
    if (transform->parent_)
        std::erase(transform->parent_->children_, transform);
    else
        std::erase(roots_, transform);
    // Children are buried on their own; a child a hook moved elsewhere loses its old parent.
    for (Transform* child : transform->children_) child->parent_ = nullptr;
    transform->children_.clear();
    transform->parent_ = nullptr;

    for (auto& component : object.components_) {
        // The phase lists hold raw pointers, so the behaviour must leave them before its memory
        // can be freed. The components stay owned by the object and go to the graveyard with it.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) Unlist(*behaviour);
        component->MarkDestroyed();
    }
    object.MarkDestroyed();

    std::size_t index = static_cast<std::size_t>(object.storeIndex_);
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the gap with the last object instead of shifting: removing slot 1 of 4 moves slot 3
    // into 1 and updates its storeIndex_. When the object is itself the last, there is nothing to
    // move.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = static_cast<int>(index);
    }
    objects_.pop_back();
    graveyard_.push_back(std::move(owned));
}

void SceneGraph::DestroyComponent(Component& component)
{
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError(Format("Cannot destroy the transform of '{0}'; destroy its scene object instead",
                               component.name()));
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // Stops a hook that destroys its own component from starting the sequence again.
        if (behaviour->destroying_) return;
        behaviour->destroying_ = true;
        if (behaviour->onEnableCalled_) {
            behaviour->onEnableCalled_ = false;
            Guarded("OnDisable", behaviour, [&] { behaviour->OnDisable(); });
        }
        if (behaviour->awoken_) Guarded("OnDestroy", behaviour, [&] { behaviour->OnDestroy(); });
        Unlist(*behaviour);
    }
    // One of the hooks may have destroyed the whole owning object. Bury has then marked this
    // component gone, and the object keeps ownership of it.
    if (!component.IsAlive()) return;
    GameObject* object = component.gameObject();
    auto& list = object->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &component; });
    if (it == list.end()) return;
    component.MarkDestroyed();
    // Ownership moves to the graveyard before the erase, so the component is not freed while a
    // hook of its own may be up the stack.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
}

void SceneGraph::DestroyRoots(bool keepDontDestroyOnLoad)
{
    // Collected first, because each destroy removes entries from roots_ and its hooks may take
    // other roots along. Only the root's own flag decides whether a tree is kept.
    std::vector<std::shared_ptr<LifeToken>> doomed;
    for (Transform* root : roots_)
        if (!keepDontDestroyOnLoad || !root->gameObject()->dontDestroyOnLoad_)
            doomed.push_back(root->gameObject()->lifeToken());
    for (const auto& token : doomed)
        if (token->object) DestroyNow(token->object);
}

void SceneGraph::FlushGraveyard()
{
    // With a hook or another dispatch still running, this leaves everything in place; a later call
    // at depth 0 does the freeing.
    if (dispatchDepth_ > 0) return;
    // Freeing may run destructors that destroy more; loop until settled.
    while (!graveyard_.empty()) {
        // Moved out first, so destructors that bury more append to a fresh vector and not to the
        // one being cleared.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

} // namespace Engine
