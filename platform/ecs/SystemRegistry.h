#pragma once

#include "platform/ecs/EcsError.h"
#include "platform/ecs/SystemBase.h"
#include "platform/reflect/Registry.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Ecs {

class World;

// The systems of one world, one per class, made from class descriptions and owned by the
// world. Nothing here steps a system.
class SystemRegistry {
public:
    explicit SystemRegistry(World& world) : world_(&world) {}
    ~SystemRegistry();
    SystemRegistry(const SystemRegistry&) = delete;
    SystemRegistry& operator=(const SystemRegistry&) = delete;

    // The world's system of exactly this class; made through the class's parameterless
    // constructor (then OnCreate) when there is none yet. Abstract classes, classes that do not
    // derive from SystemBase and classes without a parameterless constructor throw EcsError.
    SystemBase& GetOrCreateSystem(const Reflect::TypeDescription& type);
    template <class T> T& GetOrCreateSystem()
    {
        return static_cast<T&>(GetOrCreateSystem(DescriptionOf(typeid(T))));
    }

    SystemBase* GetExistingSystem(const Reflect::TypeDescription& type) const;
    template <class T> T* GetExistingSystem() const
    {
        return static_cast<T*>(GetExistingSystem(DescriptionOf(typeid(T))));
    }

    // In creation order.
    std::vector<SystemBase*> Systems() const;

private:
    struct Entry {
        const Reflect::TypeDescription* type;
        std::shared_ptr<void> owner;
        SystemBase* system;
    };
    const Reflect::TypeDescription& DescriptionOf(const std::type_info& type) const;

    World* world_;
    std::vector<Entry> entries_;
};

} // namespace Ecs
