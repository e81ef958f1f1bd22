#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace HalvornTools {

// Registers the last-created component of the concrete class TSelf as its class's instance.
// The registration is never cleared: once the component is destroyed the handle reads as gone
// (instance().IsAlive() is false, instance().Get() is nullptr), never as a dangling pointer.
//
//   class Windows : public ComponentHasInstance<Windows> { ... };
//   if (Windows* windows = Windows::instance().Get()) ...
//
// Derived classes that override Awake call ComponentHasInstance<TSelf>::Awake() first.
template <typename TSelf>
class ComponentHasInstance : public Engine::Behaviour {
public:
    static const Engine::Ref<TSelf>& instance() { return instance_; }

    void Awake() override { instance_ = Engine::Ref<TSelf>(static_cast<TSelf*>(this)); }

protected:
    ComponentHasInstance() = default;
    ComponentHasInstance(const ComponentHasInstance& other) = default;

private:
    static inline Engine::Ref<TSelf> instance_;
};

} // namespace HalvornTools
