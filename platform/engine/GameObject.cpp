/*
 * Builds scene objects around their transform and passes on whatever concerns the whole scene.
 * Creating an object, attaching a component, refreshing active states and walking all roots go to
 * the current SceneGraph, while the walk through one object's descendants is done here by
 * recursion over the transforms.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneGraph.h"
#include "platform/engine/Transform.h"

namespace Engine {

GameObject::GameObject(std::string name)
{
    SetName(std::move(name));
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    transform->transform_ = transform.get();
    transform_ = transform.get();
    // The transform goes in first, which makes it component 0. The raw pointer is taken before the
    // move, as components_ owns it from here on.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return SceneGraph::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name)
{
    GameObject* found = nullptr;
    VisitAllGameObjects(false, [&](GameObject& object) {
        // The walk cannot be stopped early, so later objects are still visited but no longer
        // compared.
        if (!found && object.name() == name) found = &object;
    });
    return found;
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object that is not alive keeps the new own flag, but no refresh follows.
    if (IsAlive()) SceneGraph::Current().RefreshActive(*this);
}

Component* GameObject::GetComponentAt(int index) const
{
    // Negative values are caught here because the cast below would turn them into huge indexes.
    if (index < 0 || index >= componentCount()) {
        Debug::LogError(Format("Component index {0} out of range on '{1}' ({2} components)", index, name(),
                               componentCount()));
        return nullptr;
    }
    return components_[static_cast<std::size_t>(index)].get();
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<void(GameObject&)>& visit)
{
    // An inactive object ends the walk for its whole branch, since nothing below it can be active
    // in hierarchy.
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    // Re-read the count each step: the visitor may add or remove children.
    for (std::size_t i = 0; i < transform_->children_.size(); ++i)
        transform_->children_[i]->gameObject()->VisitHierarchy(includeInactive, visit);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    SceneGraph::Current().AttachComponent(*this, std::move(component));
}

void VisitAllGameObjects(bool includeInactive, const std::function<void(GameObject&)>& visit)
{
    SceneGraph::Current().Visit(includeInactive, visit);
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (!object || !object->IsAlive()) return;
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
    if (!gameObject) return;
    // Marking starts at the root, so passing a child also keeps its parents and siblings, inactive
    // ones included. Objects added to the tree later are not marked by this call.
    gameObject->transform()->root()->gameObject()->VisitHierarchy(
        true, [](GameObject& each) { each.dontDestroyOnLoad_ = true; });
}

} // namespace Engine
