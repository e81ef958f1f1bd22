#pragma once

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/DynamicBuffer.h"
#include "platform/ecs/EcsError.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/UntypedBuffer.h"
#include "platform/reflect/Registry.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Ecs {

class SystemRegistry;

namespace detail {
inline std::size_t NextTypeSlot()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}
// A small dense number per C++ type, so typed access finds its storage without hashing.
template <class T>
std::size_t TypeSlot()
{
    static const std::size_t slot = NextTypeSlot();
    return slot;
}
} // namespace detail

// A world of entities, their component records and buffers, and its systems.
//
// Component types are the records registered with the type descriptions as
// Reflect::Kind::ComponentRecord (at most one per entity, all-zero by default) and
// Reflect::Kind::BufferElement (a per-entity buffer, see InternalBufferCapacity.h). Typed
// access (by C++ type) and run-time access (by description) reach the same storage.
//
// Every misuse (a dead entity, a missing or doubled component, a type of the wrong kind)
// throws EcsError and leaves the world unchanged. Queries answer snapshot lists, so walkers
// may create and destroy entities while walking.
class World {
public:
    explicit World(const Reflect::Registry& registry = Reflect::Registry::Global());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that code without a world of its own works on; nullptr when none is set.
    // A world that is destroyed stops being the active one.
    static World* Active();
    static void SetActive(World* world);

    const Reflect::Registry& registry() const { return *registry_; }
    SystemRegistry& Systems() { return *systems_; }

    // Entities. New entities take the lowest free index; once no entity is left (after
    // Clear() or destroying them all), indices start again at 0.
    Entity CreateEntity();
    void DestroyEntity(Entity entity);
    // All or nothing: fails before destroying anything when one is dead or listed twice.
    void DestroyEntities(std::span<const Entity> entities);
    bool Exists(Entity entity) const
    {
        const auto i = static_cast<std::size_t>(entity.index);
        return entity.index >= 0 && i < slots_.size() && slots_[i].alive && slots_[i].version == entity.version;
    }
    // In ascending index order.
    std::vector<Entity> GetAllEntities() const;
    std::size_t EntityCount() const { return aliveCount_; }
    void Clear();

    // Typed component records.
    template <class T> void AddComponentData(Entity entity, const T& data = T{})
    {
        std::memcpy(AddRecordSlot(entity, TypedStore<T>()), static_cast<const void*>(&data), sizeof(T));
    }
    template <class T> void SetComponentData(Entity entity, const T& data)
    {
        std::memcpy(RecordSlot(entity, TypedStore<T>()), static_cast<const void*>(&data), sizeof(T));
    }
    template <class T> T GetComponentData(Entity entity) const
    {
        T out;
        std::memcpy(static_cast<void*>(&out), RecordSlot(entity, TypedStore<T>()), sizeof(T));
        return out;
    }
    // T may be a component record or a buffer element (has a buffer of T).
    template <class T> bool HasComponent(Entity entity) const { return HasIn(entity, TypedStore<T>()); }
    // Removes a record or a buffer; fails when the entity has none.
    template <class T> void RemoveComponent(Entity entity) { RemoveFrom(entity, TypedStore<T>()); }

    // Typed buffers.
    template <class T> DynamicBuffer<T> AddBuffer(Entity entity)
    {
        return DynamicBuffer<T>(AddBufferIn(entity, TypedStore<T>()));
    }
    template <class T> DynamicBuffer<T> GetBuffer(Entity entity)
    {
        return DynamicBuffer<T>(GetBufferIn(entity, TypedStore<T>()));
    }

    // Run-time access: `type` is a description of this world's registry. Values are record
    // values of exactly that type (Reflect::RecordValue).
    // An all-zero record, or an empty buffer for a buffer element type.
    void AddComponent(Entity entity, const Reflect::TypeDescription& type);
    void AddComponentData(Entity entity, const Reflect::TypeDescription& type, const Reflect::Value& data);
    void SetComponentData(Entity entity, const Reflect::TypeDescription& type, const Reflect::Value& data);
    Reflect::Value GetComponentData(Entity entity, const Reflect::TypeDescription& type) const;
    // The record's bytes in place, for FieldDescription get and set; valid until the next
    // structural change of the world (an add, remove or destroy).
    void* GetComponentDataRaw(Entity entity, const Reflect::TypeDescription& type);
    const void* GetComponentDataRaw(Entity entity, const Reflect::TypeDescription& type) const;
    bool HasComponent(Entity entity, const Reflect::TypeDescription& type) const;
    void RemoveComponent(Entity entity, const Reflect::TypeDescription& type);
    UntypedBuffer AddBuffer(Entity entity, const Reflect::TypeDescription& elementType);
    UntypedBuffer GetBuffer(Entity entity, const Reflect::TypeDescription& elementType);
    // The entity's record and buffer element types, in the order this world first used them.
    std::vector<const Reflect::TypeDescription*> GetComponentTypes(Entity entity) const;

    // Snapshot queries: the entities holding every listed type, in ascending index order.
    template <class... T> std::vector<Entity> Query() const
    {
        static_assert(sizeof...(T) > 0, "a query names at least one type");
        const std::array<detail::ComponentStore*, sizeof...(T)> stores{&TypedStore<T>()...};
        return QueryStores(stores);
    }
    std::vector<Entity> Query(const Reflect::TypeDescription& type) const;
    std::vector<Entity> Query(std::span<const Reflect::TypeDescription* const> types) const;

    // The fast walk for per-frame work: fn(entity, T&...) for every entity holding all the
    // listed component records, with the records in place (changes need no write-back), in
    // the storage order of the type with the fewest holders. The walk must not change what
    // the world holds: creating or destroying entities, or adding or removing records or
    // buffers inside fn throws EcsError after that call (use Query for such walks); values
    // and buffer contents may change freely.
    template <class... T, class F> void ForEach(F&& fn)
    {
        static_assert(sizeof...(T) > 0, "a walk names at least one type");
        std::array<detail::ComponentStore*, sizeof...(T)> stores{&TypedStore<T>()...};
        std::size_t smallest = 0;
        for (std::size_t i = 0; i < stores.size(); ++i) {
            if (stores[i]->IsBuffer()) ThrowNotARecord(*stores[i]);
            if (stores[i]->Count() < stores[smallest]->Count()) smallest = i;
        }
        WalkStores(stores, smallest, std::forward<F>(fn), std::index_sequence_for<T...>{}, static_cast<T*>(nullptr)...);
    }

private:
    friend class UntypedBuffer;
    struct Slot {
        std::int32_t version = 1;
        bool alive = false;
    };

    template <class T> detail::ComponentStore& TypedStore() const
    {
        static_assert(std::is_trivially_copyable_v<T>, "component records are trivially copyable");
        const std::size_t slot = detail::TypeSlot<T>();
        if (slot < typed_.size() && typed_[slot] != nullptr) return *typed_[slot];
        return CacheTypedStore(slot, typeid(T), sizeof(T));
    }
    template <std::size_t N, class F, std::size_t... I, class... T>
    void WalkStores(const std::array<detail::ComponentStore*, N>& stores, std::size_t smallest, F&& fn,
                    std::index_sequence<I...>, T*...)
    {
        // Plain arrays read once: nothing the walk may do moves them (a change throws first).
        std::array<detail::ComponentStore::RawView, N> raw{stores[I]->Raw()...};
        const detail::ComponentStore::RawView lead = raw[smallest];
        const Slot* slots = slots_.data();
        const std::uint64_t structure = structureVersion_;
        for (std::size_t slot = 0; slot < lead.count; ++slot) {
            const std::int32_t index = lead.owners[slot];
            const std::array<std::byte*, N> records{
                (I == smallest ? lead.data + slot * lead.slotSize : raw[I].SlotOf(index))...};
            if (((records[I] == nullptr) || ...)) continue;
            fn(Entity{index, slots[static_cast<std::size_t>(index)].version}, *reinterpret_cast<T*>(records[I])...);
            if (structureVersion_ != structure) ThrowChangedDuringWalk();
        }
    }
    [[noreturn]] void ThrowNotARecord(const detail::ComponentStore& store) const;
    [[noreturn]] static void ThrowChangedDuringWalk();
    detail::ComponentStore& CacheTypedStore(std::size_t slot, const std::type_info& type, std::size_t size) const;
    detail::ComponentStore& StoreFor(const Reflect::TypeDescription& type) const;
    detail::ComponentStore* FindStore(const Reflect::TypeDescription& type) const;

    void CheckAlive(Entity entity) const;
    // Typed access runs per record in loops: the checks are inline, the throwing is not.
    std::byte* AddRecordSlot(Entity entity, detail::ComponentStore& store)
    {
        if (!Exists(entity) || store.IsBuffer() || store.Has(entity.index)) ThrowCannotAdd(entity, store);
        ++structureVersion_;
        return store.Add(entity.index);
    }
    std::byte* RecordSlot(Entity entity, detail::ComponentStore& store) const
    {
        if (!Exists(entity) || store.IsBuffer() || !store.Has(entity.index)) ThrowNoRecord(entity, store);
        return store.Slot(entity.index);
    }
    [[noreturn]] void ThrowCannotAdd(Entity entity, const detail::ComponentStore& store) const;
    [[noreturn]] void ThrowNoRecord(Entity entity, const detail::ComponentStore& store) const;
    bool HasIn(Entity entity, const detail::ComponentStore& store) const;
    void RemoveFrom(Entity entity, detail::ComponentStore& store);
    UntypedBuffer AddBufferIn(Entity entity, detail::ComponentStore& store);
    UntypedBuffer GetBufferIn(Entity entity, detail::ComponentStore& store);
    std::vector<Entity> QueryStores(std::span<detail::ComponentStore* const> stores) const;
    void Kill(std::int32_t index);
    void AfterDestroy();

    const Reflect::Registry* registry_;
    std::vector<Slot> slots_;
    std::vector<std::int32_t> free_; // a min-heap of freed indices below nextFresh_
    std::int32_t nextFresh_ = 0;
    std::size_t aliveCount_ = 0;
    // Counts changes of what the world holds (entities, records, buffers), so a walk over the
    // storage in place can tell that it was changed under it.
    std::uint64_t structureVersion_ = 0;
    // Storage is created on first use and lives as long as the world, so handles may keep
    // pointers to it; creating it does not change what the world holds, hence mutable.
    mutable std::vector<std::unique_ptr<detail::ComponentStore>> stores_;
    mutable std::unordered_map<const Reflect::TypeDescription*, detail::ComponentStore*> byType_;
    mutable std::vector<detail::ComponentStore*> typed_;
    std::unique_ptr<SystemRegistry> systems_;
};

} // namespace Ecs
