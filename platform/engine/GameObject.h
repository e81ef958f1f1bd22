#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class SceneGraph;
class Transform;

// A scene object: a name, an own active flag, a layer, a tag, a transform and components.
// Created with GameObject::Create and owned by the running engine; destroyed with
// Object::Destroy (at the end of the frame) or Object::DestroyImmediate.
class GameObject final : public Object {
public:
    // The name objects made in code get when none is given.
    static constexpr const char* kDefaultName = "New Game Object";

    // A new active object, a child of parent (local placement at the origin) or a scene root.
    static GameObject* Create(std::string name = kDefaultName, Transform* parent = nullptr);
    // First object active in hierarchy with this name, in hierarchy order; nullptr if none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Own flag and every parent's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(const std::string& other) const { return tag == other; }

    // Survives scene loads (see Object::DontDestroyOnLoad).
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Adds a component constructed from args. Its Awake (and OnEnable) run before this returns
    // when the object is active, unless a template, clone or scene is being built (then after).
    // Throws std::logic_error on an object that is being destroyed.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    // The first component that is a T (a subclass counts), in component order; nullptr if none.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then children depth first, skipping objects not active in hierarchy
    // unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    // Component at index (the transform is 0); nullptr with an error when out of range.
    Component* GetComponentAt(int index) const;

    // Visits this object and its descendants, depth first, parents before children.
    void VisitHierarchy(bool includeInactive, const std::function<void(GameObject&)>& visit);

private:
    friend class Object;
    friend class SceneGraph;
    friend class Transform;
    explicit GameObject(std::string name);

    template <typename T>
    static std::unique_ptr<Component> CopyAs(const Component& original);
    void Attach(std::unique_ptr<Component> component);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    int storeIndex_ = -1;
};

template <typename T>
std::unique_ptr<Component> GameObject::CopyAs(const Component& original)
{
    return std::make_unique<T>(static_cast<const T&>(original));
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every scene object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    if constexpr (std::is_copy_constructible_v<T>) added->cloner_ = &GameObject::CopyAs<T>;
    Attach(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const
{
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    const_cast<GameObject*>(this)->VisitHierarchy(includeInactive, [&](GameObject& object) {
        if (!found) found = object.GetComponent<T>();
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    const_cast<GameObject*>(this)->VisitHierarchy(includeInactive, [&](GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
    });
    return found;
}

// Walks the scene roots (scene and kept-across-loads alike) in hierarchy order.
void VisitAllGameObjects(bool includeInactive, const std::function<void(GameObject&)>& visit);

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> found;
    VisitAllGameObjects(includeInactive, [&](GameObject& object) {
        if constexpr (std::is_same_v<T, GameObject>)
            found.push_back(&object);
        else
            for (T* match : object.GetComponents<T>()) found.push_back(match);
    });
    return found;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive)
{
    auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

// Component forwards.
template <typename T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const
{
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

// Copies the component's scene object; answers the copy of that component (nullptr when the
// original is gone or its class cannot be copied).
Component* InstantiateComponentCopy(const Component* originalComponent, Transform* parent);

template <typename T>
T* Object::Instantiate(const T* originalComponent, Transform* parent)
{
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T> copies a component's scene object");
    return dynamic_cast<T*>(InstantiateComponentCopy(originalComponent, parent));
}

} // namespace Engine

#include "platform/engine/Transform.h"

namespace Engine {

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* object = this; object;) {
        if (includeInactive || object->activeInHierarchy())
            if (T* match = object->GetComponent<T>()) return match;
        Transform* parent = object->transform()->parent();
        object = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

} // namespace Engine
