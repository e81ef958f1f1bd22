#pragma once

#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Template;

// Base of everything the engine owns: scene objects and their components. Objects are owned
// by the running engine (see Runtime); code keeps Ref<T> handles, or raw pointers only for
// the duration of a call.
class Object {
public:
    Object();
    // A copy is a new object: fresh identity and handles, same name.
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    virtual std::string name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // False once the engine has destroyed the object (its memory may outlive that briefly).
    bool IsAlive() const { return life_->object != nullptr; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

    // Destroys a scene object (with its children) or a component at the end of the current
    // frame: until then it still exists and runs. Gone, empty or already queued: nothing.
    static void Destroy(Object* object);
    static void Destroy(const RefBase& object);
    // Destroys now: disable and destroy hooks run, then every handle reads gone.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(const RefBase& object);

    // Keeps the scene object's whole hierarchy (from its topmost parent) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Every live object of type T (components of that type, or GameObject / Transform), in
    // hierarchy order: roots in order, each depth first. Objects on inactive scene objects are
    // included only when includeInactive is true; disabled components always are.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);

    // Copies a scene object hierarchy (see Clone.h for the rules).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // Copies the component's scene object and answers the copy's matching component.
    template <typename T>
    static T* Instantiate(const T* originalComponent, Transform* parent = nullptr);
    // Builds a template's hierarchy under parent.
    static GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

protected:
    friend class SceneGraph;
    void MarkDestroyed() { life_->object = nullptr; }

private:
    std::shared_ptr<LifeToken> life_;
    int instanceId_;
    std::string name_;
};

} // namespace Engine
