#pragma once

namespace Reflect {
class TypeDescription;
}

namespace Ecs {

class World;

// Base of the systems of a world. A system is made only by its world's SystemRegistry (from
// the description of its class, which must name SystemBase in its base chain) and lives as
// long as the world. The world never steps a system by itself: only its owner calls Update().
class SystemBase {
public:
    virtual ~SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    World& world() const { return *world_; }
    // The description the system was created from.
    const Reflect::TypeDescription& type() const { return *type_; }

    void Update() { OnUpdate(); }

protected:
    SystemBase() = default;

    // Right after creation, once world() is set.
    virtual void OnCreate() {}
    virtual void OnUpdate() {}
    // When the world is destroyed, in reverse creation order.
    virtual void OnDestroy() {}

private:
    friend class SystemRegistry;
    World* world_ = nullptr;
    const Reflect::TypeDescription* type_ = nullptr;
};

} // namespace Ecs
