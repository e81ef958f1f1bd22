#include "platform/ecs/SystemRegistry.h"

#include "platform/ecs/World.h"

#include <typeindex>

namespace Ecs {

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
    if (!type.IsOrDerivesFrom(typeid(SystemBase))) throw EcsError(type.fullName + " is not a system class (no SystemBase among its bases)");
    if (type.isAbstract || type.IsInterface() || type.ContainsGenericParameters())
        throw EcsError("the system class " + type.fullName + " is abstract and cannot be created");
    if (!type.CanCreateInstance()) throw EcsError("the system class " + type.fullName + " cannot be created");
    Reflect::Value created = type.CreateInstance();
    const Reflect::ObjectRef* ref = created.AsObject();
    if (ref == nullptr || !ref->ptr) throw EcsError("creating " + type.fullName + " gave no object");
    auto* system = static_cast<SystemBase*>(ref->type->UpcastToBase(ref->ptr.get(), typeid(SystemBase)));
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
