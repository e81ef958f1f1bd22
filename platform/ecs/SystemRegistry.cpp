#include "platform/ecs/SystemRegistry.h"

#include "platform/ecs/World.h"

#include <typeindex>

namespace Ecs {

namespace {

// The object at `address`, an instance of `type`, as its SystemBase part; nullptr when
// SystemBase is not in the type's base chain.
SystemBase* AsSystem(const Reflect::TypeDescription& type, void* address)
{
    const std::type_index target(typeid(SystemBase));
    const Reflect::TypeDescription* t = &type;
    while (t != nullptr) {
        if (t->cppType == target) return static_cast<SystemBase*>(address);
        if (!t->base) return nullptr;
        if (t->base->upcast) address = t->base->upcast(address);
        if (t->base->type.cppType == target) return static_cast<SystemBase*>(address);
        t = t->base->type.Get();
    }
    return nullptr;
}

bool DerivesFromSystemBase(const Reflect::TypeDescription& type)
{
    const std::type_index target(typeid(SystemBase));
    for (const Reflect::TypeDescription* t = &type; t != nullptr;) {
        if (t->cppType == target) return true;
        if (!t->base) return false;
        if (t->base->type.cppType == target) return true;
        t = t->base->type.Get();
    }
    return false;
}

} // namespace

SystemRegistry::~SystemRegistry()
{
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        try {
            it->system->OnDestroy();
        } catch (...) {
            // A failing destroy hook must not keep the other systems (or the world) alive.
        }
    }
    while (!entries_.empty()) entries_.pop_back();
}

const Reflect::TypeDescription& SystemRegistry::DescriptionOf(const std::type_info& type) const
{
    if (const Reflect::TypeDescription* d = world_->registry().Find(std::type_index(type))) return *d;
    throw EcsError("the system class " + Reflect::detail::CppTypeName(type) + " is not described");
}

SystemBase* SystemRegistry::GetExistingSystem(const Reflect::TypeDescription& type) const
{
    for (const Entry& e : entries_)
        if (e.type == &type) return e.system;
    return nullptr;
}

SystemBase& SystemRegistry::GetOrCreateSystem(const Reflect::TypeDescription& type)
{
    if (SystemBase* existing = GetExistingSystem(type)) return *existing;
    if (!DerivesFromSystemBase(type)) throw EcsError(type.fullName + " is not a system class (no SystemBase among its bases)");
    if (type.isAbstract || type.IsInterface() || type.ContainsGenericParameters())
        throw EcsError("the system class " + type.fullName + " is abstract and cannot be created");
    if (!type.CanCreateInstance()) throw EcsError("the system class " + type.fullName + " cannot be created");
    Reflect::Value created = type.CreateInstance();
    const Reflect::ObjectRef* ref = created.AsObject();
    if (ref == nullptr || !ref->ptr) throw EcsError("creating " + type.fullName + " gave no object");
    SystemBase* system = AsSystem(*ref->type, ref->ptr.get());
    if (system == nullptr) throw EcsError(type.fullName + " is not a system class (no SystemBase among its bases)");
    system->world_ = world_;
    system->type_ = &type;
    // Listed before OnCreate, so a hook asking for its own class gets this same object.
    entries_.push_back(Entry{&type, ref->ptr, system});
    try {
        system->OnCreate();
    } catch (...) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->system == system) {
                entries_.erase(it);
                break;
            }
        }
        throw;
    }
    return *system;
}

std::vector<SystemBase*> SystemRegistry::Systems() const
{
    std::vector<SystemBase*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.system);
    return out;
}

} // namespace Ecs
