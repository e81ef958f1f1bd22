#pragma once

#include <cstdint>
#include <vector>

namespace Di {

class Container;

// The container's lifecycle contracts. An object takes part when it is bound under the
// contract (Bind<Foo, ITickable>() or BindInterfacesAndSelfTo<Foo>()), not merely by
// implementing it.

// Once, after every eager object exists and the scene's components are injected.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Every frame, before the components' per-frame hooks, in execution order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// When the container ends with its scene.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Field and method injection: the container calls Inject once on every object it makes or is
// given that implements this, and on such components of the scene and of the hierarchies it
// creates, before their Awake. Inject reads what the object needs from the container.
class IInjectable {
public:
    IInjectable() = default;
    // A copy is a new object, injected afresh.
    IInjectable(const IInjectable&) {}
    IInjectable& operator=(const IInjectable&) { return *this; }
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;

private:
    friend class Container;
    // Serial numbers of the containers that injected this object. Kept on the object rather
    // than by address in the container, so a new object where a destroyed one lay is injected.
    std::vector<std::uint64_t> injectedBy_;
};

} // namespace Di
