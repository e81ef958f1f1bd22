#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"

#include <typeinfo>

namespace HalvornTools {

// One component of the concrete class TSelf at a time: instance() creates it (on a new scene
// object named after the class) when none exists, and a later copy destroys its own object.
// The created object is not kept across scene loads; the next access after it is gone makes
// a new one.
//
// Derived classes that override Awake or OnDestroy call the base hook first.
template <typename TSelf>
class ComponentSingleton : public Engine::Behaviour {
public:
    static TSelf& instance() { return EnsureExists(); }

    static TSelf& EnsureExists()
    {
        if (TSelf* existing = _instance.Get()) return *existing;
        auto* object = Engine::GameObject::Create(Engine::ShortTypeName(typeid(TSelf)));
        TSelf* created = object->AddComponent<TSelf>();
        // Awake may be deferred (an inactive parent, a scene being built); register now.
        _instance = Engine::Ref<TSelf>(created);
        return *created;
    }

    void Awake() override
    {
        TSelf* self = static_cast<TSelf*>(this);
        if (TSelf* existing = _instance.Get(); existing && existing != self) {
            refused_ = true;
            Engine::Object::Destroy(gameObject());
            return;
        }
        _instance = Engine::Ref<TSelf>(self);
    }

    void OnDestroy() override
    {
        if (!refused_ && _instance == static_cast<TSelf*>(this)) _instance.Reset();
    }

protected:
    ComponentSingleton() = default;
    // A copy is a new component; it registers (or refuses) in its own Awake.
    ComponentSingleton(const ComponentSingleton& other) : Engine::Behaviour(other) {}

private:
    static inline Engine::Ref<TSelf> _instance;
    // Set when this copy found another registered and removed itself.
    bool refused_ = false;
};

} // namespace HalvornTools
