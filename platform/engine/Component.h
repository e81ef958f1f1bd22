#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// A part of a scene object. Made only through GameObject::AddComponent<T>(), owned by its
// scene object, destroyed with it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    // The scene object's transform, which it keeps for life.
    Transform* transform() const { return transform_; }

    // The scene object's name.
    std::string name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The copy a clone of the scene object gets, not yet attached. The default copy-constructs
    // the concrete class (recorded when it was added); a class that cannot be copied answers
    // nullptr, and cloning then leaves it out with an error. Handles (Ref) to objects inside
    // the cloned hierarchy are pointed at the copies afterwards; raw pointers are not.
    virtual std::unique_ptr<Component> Clone() const;

protected:
    Component() = default;
    // A copy belongs to no scene object until the clone attaches it.
    // The copy is of the same concrete class, so it copies the same way: a clone can be cloned.
    Component(const Component& other) : Object(other), cloner_(other.cloner_) {}
    Component& operator=(const Component&) { return *this; }

private:
    friend class GameObject;
    friend class SceneGraph;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    Cloner cloner_ = nullptr;
    bool destroyQueued_ = false;
};

} // namespace Engine
