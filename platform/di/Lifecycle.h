#pragma once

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
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

} // namespace Di
