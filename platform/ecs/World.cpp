/*
 * Keeps entity slots, the stores of each component type and the structure counter in step. An
 * entity is an index with a version, and a handle counts as alive only while both match its slot.
 * Typed and run-time calls reach the same stores and share the same checking helpers. Additions
 * and removals check first, then raise structureVersion_, then change the store, which lets
 * ForEach notice a change made under it. Queries copy the matching entities into a list of their
 * own.
 */
#include "platform/ecs/World.h"

#include "platform/ecs/SystemRegistry.h"

#include <algorithm>
#include <functional>

namespace Ecs {

namespace {

// Not owned: setting another world does not destroy the previous one. It is a plain pointer shared
// by all threads, with no locking.
World* activeWorld = nullptr;

std::string NameOf(const Reflect::TypeDescription& type)
{
    return type.fullName;
}

const char* KindText(Reflect::Kind kind)
{
    // There is no default case, so compilers can warn about an enumerator left out; a value
    // outside the enum reaches the last return.
    switch (kind) {
    case Reflect::Kind::Primitive: return "a primitive";
    case Reflect::Kind::Decimal: return "the decimal type";
    case Reflect::Kind::String: return "the text type";
    case Reflect::Kind::Void: return "void";
    case Reflect::Kind::Enum: return "an enum";
    case Reflect::Kind::ComponentRecord: return "a component record";
    case Reflect::Kind::BufferElement: return "a buffer element";
    case Reflect::Kind::SerializableRecord: return "a serializable record";
    case Reflect::Kind::Record: return "a plain record";
    case Reflect::Kind::Class: return "a class";
    case Reflect::Kind::Interface: return "an interface";
    case Reflect::Kind::List: return "a list";
    }
    return "an unknown kind";
}

} // namespace

// systems_ is declared last in the class, so the other members are already built when the registry
// receives this world.
World::World(const Reflect::Registry& registry) : registry_(&registry), systems_(std::make_unique<SystemRegistry>(*this))
{
}

World::~World()
{
    // Systems first: their destroy hooks may still read the world.
    systems_.reset();
    // Cleared only after the systems are gone, so until then their hooks still get this world from
    // Active(). Another active world is left in place.
    if (activeWorld == this) activeWorld = nullptr;
}

World* World::Active()
{
    return activeWorld;
}

void World::SetActive(World* world)
{
    activeWorld = world;
}

// Entities

Entity World::CreateEntity()
{
    std::int32_t index;
    if (!free_.empty()) {
        // std::greater makes this a min-heap, and pop_heap moves the smallest index to the back:
        // with 5, 2 and 7 free, the new entity gets 2.
        std::pop_heap(free_.begin(), free_.end(), std::greater<>());
        index = free_.back();
        free_.pop_back();
    } else {
        index = nextFresh_++;
        // After numbering has started over, the slot may already exist and is reused with its
        // raised version. With three old slots, index 0 comes back without growing slots_, and
        // handles from its earlier life stay dead.
        if (static_cast<std::size_t>(index) >= slots_.size()) slots_.emplace_back();
    }
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.alive = true;
    ++aliveCount_;
    ++structureVersion_;
    return Entity{index, slot.version};
}

void World::CheckAlive(Entity entity) const
{
    if (!Exists(entity)) {
        // The null entity has failed already; this test only picks the clearer message.
        if (entity.IsNull()) throw EcsError("the null entity does not exist");
        throw EcsError(entity.ToString() + " does not exist (destroyed, or of another world)");
    }
}

// Does not test that the index is alive and does not put it on free_; the callers do both.
void World::Kill(std::int32_t index)
{
    ++structureVersion_;
    for (auto& store : stores_) store->Remove(index);
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.alive = false;
    // Raising the version makes every handle to the old entity fail Exists. After INT32_MAX it
    // goes back to 1, since signed overflow is undefined.
    slot.version = slot.version == INT32_MAX ? 1 : slot.version + 1;
    --aliveCount_;
}

void World::AfterDestroy()
{
    // With nobody left, numbering starts over, so a world rebuilt in some order gets the
    // indices 0, 1, 2... in that order.
    if (aliveCount_ == 0) {
        // Both resets belong together: an index left in free_ would be handed out once from the
        // heap and again by nextFresh_. slots_ is kept so that versions carry on.
        free_.clear();
        nextFresh_ = 0;
    }
}

void World::DestroyEntity(Entity entity)
{
    CheckAlive(entity);
    Kill(entity.index);
    // The index is pushed before AfterDestroy, which empties the heap again if this was the last
    // entity.
    free_.push_back(entity.index);
    std::push_heap(free_.begin(), free_.end(), std::greater<>());
    AfterDestroy();
}

void World::DestroyEntities(std::span<const Entity> entities)
{
    std::vector<std::uint8_t> listed(slots_.size(), 0);
    for (const Entity& e : entities) {
        // CheckAlive also proves that the index lies within slots_, and so within listed, before
        // it is used below.
        CheckAlive(e);
        if (listed[static_cast<std::size_t>(e.index)])
            throw EcsError(e.ToString() + " is listed twice among the entities to destroy");
        listed[static_cast<std::size_t>(e.index)] = 1;
    }
    // Starts only once the whole list has passed, so a bad entry near the end destroys nothing.
    for (const Entity& e : entities) Kill(e.index);
    // With no entity left the free list is dropped anyway, so filling it first would be wasted.
    if (aliveCount_ == 0) {
        AfterDestroy();
        return;
    }
    for (const Entity& e : entities) free_.push_back(e.index);
    // One rebuild after all the appends takes linear time, instead of a heap push for each entity.
    std::make_heap(free_.begin(), free_.end(), std::greater<>());
}

std::vector<Entity> World::GetAllEntities() const
{
    std::vector<Entity> out;
    out.reserve(aliveCount_);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].alive) out.push_back(Entity{static_cast<std::int32_t>(i), slots_[i].version});
    return out;
}

void World::Clear()
{
    ++structureVersion_;
    // Stores are emptied whole rather than through Kill, which would visit every store once per
    // entity.
    for (auto& store : stores_) store->Clear();
    for (Slot& slot : slots_) {
        // Dead slots had their version raised when they died. No index goes to free_ here, because
        // AfterDestroy restarts the numbering.
        if (!slot.alive) continue;
        slot.alive = false;
        slot.version = slot.version == INT32_MAX ? 1 : slot.version + 1;
    }
    aliveCount_ = 0;
    AfterDestroy();
}

// Storage

detail::ComponentStore* World::FindStore(const Reflect::TypeDescription& type) const
{
    // The key is the description's address, so two descriptions with equal names would be two
    // types.
    auto it = byType_.find(&type);
    return it == byType_.end() ? nullptr : it->second;
}

detail::ComponentStore& World::StoreFor(const Reflect::TypeDescription& type) const
{
    if (auto* store = FindStore(type)) return *store;
    // A description that belongs to no registry passes this test and is judged by its kind alone.
    if (type.registry != nullptr && type.registry != registry_)
        throw EcsError(NameOf(type) + " is described by another registry than this world's");
    if (type.kind != Reflect::Kind::ComponentRecord && type.kind != Reflect::Kind::BufferElement)
        throw EcsError(NameOf(type) + " is " + KindText(type.kind) +
                       ", not a component record or buffer element: register it with Kind::ComponentRecord or "
                       "Kind::BufferElement");
    // Each store has its own allocation, so growth of stores_ does not move it and the pointers in
    // byType_, typed_ and buffer handles stay good. The checks above come first, so a refused type
    // leaves no store behind.
    stores_.push_back(std::make_unique<detail::ComponentStore>(type));
    detail::ComponentStore* store = stores_.back().get();
    byType_.emplace(&type, store);
    return *store;
}

// The slow path of TypedStore, taken until this world has cached a store for the C++ type; later
// calls find it in typed_ by slot number.
detail::ComponentStore& World::CacheTypedStore(std::size_t slot, const std::type_info& cppType, std::size_t size) const
{
    const Reflect::TypeDescription* type = registry_->Find(std::type_index(cppType));
    if (type == nullptr)
        throw EcsError("the C++ type " + Reflect::detail::CppTypeName(cppType) +
                       " is not described: register it as a component record or buffer element");
    // Typed access copies sizeof(T) bytes to and from slots laid out by the description, so
    // differing sizes would run past a record or leave part of it out.
    if (type->size != size)
        throw EcsError(NameOf(*type) + " is described with " + std::to_string(type->size) + " bytes, its C++ type has " +
                       std::to_string(size));
    detail::ComponentStore& store = StoreFor(*type);
    // Slot numbers are shared by all worlds, so typed_ can have gaps. If it has 2 entries and slot
    // 5 arrives, it grows to 6, and entries 2 to 4 stay null until their types are used here.
    if (slot >= typed_.size()) typed_.resize(slot + 1, nullptr);
    typed_[slot] = &store;
    return store;
}

// Component access

void World::ThrowNotARecord(const detail::ComponentStore& store) const
{
    throw EcsError(NameOf(store.type()) + " is a buffer element: walk its holders with Query and GetBuffer");
}

void World::ThrowChangedDuringWalk()
{
    throw EcsError("the world's entities or records changed during ForEach: use Query for walks that change them");
}

void World::ThrowCannotAdd(Entity entity, const detail::ComponentStore& store) const
{
    // Repeats the tests of AddRecordSlot in the same order to learn which one failed; what remains
    // at the end is a doubled record.
    CheckAlive(entity);
    if (store.IsBuffer()) throw EcsError(NameOf(store.type()) + " is a buffer element: add it with AddBuffer");
    throw EcsError(entity.ToString() + " already has a " + NameOf(store.type()));
}

void World::ThrowNoRecord(Entity entity, const detail::ComponentStore& store) const
{
    // The same scheme for RecordSlot: a dead entity is reported first, then a buffer type, and
    // last a missing record.
    CheckAlive(entity);
    if (store.IsBuffer()) throw EcsError(NameOf(store.type()) + " is a buffer element: reach it with GetBuffer");
    throw EcsError(entity.ToString() + " has no " + NameOf(store.type()));
}

bool World::HasIn(Entity entity, const detail::ComponentStore& store) const
{
    // A dead entity throws here rather than answering false.
    CheckAlive(entity);
    return store.Has(entity.index);
}

void World::RemoveFrom(Entity entity, detail::ComponentStore& store)
{
    CheckAlive(entity);
    if (!store.Has(entity.index)) throw EcsError(entity.ToString() + " has no " + NameOf(store.type()));
    // Raised only after the checks, so a failed removal caught inside a ForEach callback does not
    // end the walk.
    ++structureVersion_;
    store.Remove(entity.index);
}

UntypedBuffer World::AddBufferIn(Entity entity, detail::ComponentStore& store)
{
    CheckAlive(entity);
    if (!store.IsBuffer()) throw EcsError(NameOf(store.type()) + " is not a buffer element");
    if (store.Has(entity.index)) throw EcsError(entity.ToString() + " already has a buffer of " + NameOf(store.type()));
    ++structureVersion_;
    store.Add(entity.index);
    return UntypedBuffer(this, &store, entity);
}

UntypedBuffer World::GetBufferIn(Entity entity, detail::ComponentStore& store)
{
    CheckAlive(entity);
    if (!store.IsBuffer()) throw EcsError(NameOf(store.type()) + " is not a buffer element");
    if (!store.Has(entity.index)) throw EcsError(entity.ToString() + " has no buffer of " + NameOf(store.type()));
    // Nothing is added, so the structure version stays as it is and fetching buffers during
    // ForEach is allowed.
    return UntypedBuffer(this, &store, entity);
}

namespace {

const std::byte* RecordBytes(const Reflect::TypeDescription& type, const Reflect::Value& data)
{
    const Reflect::RecordValue* record = data.AsRecord();
    if (record == nullptr || record->type != &type || record->bytes.size() != type.size)
        throw EcsError("a value of " + data.TypeName() + " cannot be stored as a " + type.fullName);
    // The pointer leads into data, so it is good only while that value lives unchanged.
    return record->bytes.data();
}

} // namespace

void World::AddComponent(Entity entity, const Reflect::TypeDescription& type)
{
    detail::ComponentStore& store = StoreFor(type);
    if (store.IsBuffer()) AddBufferIn(entity, store);
    else AddRecordSlot(entity, store);
}

void World::AddComponentData(Entity entity, const Reflect::TypeDescription& type, const Reflect::Value& data)
{
    detail::ComponentStore& store = StoreFor(type);
    CheckAlive(entity);
    if (store.IsBuffer()) throw EcsError(NameOf(type) + " is a buffer element: add it with AddBuffer");
    // The value must be checked before the slot is added; otherwise a refused value would leave
    // the entity with a blank record.
    const std::byte* bytes = RecordBytes(type, data);
    std::memcpy(AddRecordSlot(entity, store), bytes, type.size);
}

void World::SetComponentData(Entity entity, const Reflect::TypeDescription& type, const Reflect::Value& data)
{
    detail::ComponentStore& store = StoreFor(type);
    std::byte* slot = RecordSlot(entity, store);
    // RecordBytes throws before memcpy runs, so a value of the wrong type leaves the old record
    // intact.
    std::memcpy(slot, RecordBytes(type, data), type.size);
}

Reflect::Value World::GetComponentData(Entity entity, const Reflect::TypeDescription& type) const
{
    const std::byte* slot = RecordSlot(entity, StoreFor(type));
    return Reflect::Value(Reflect::RecordValue{&type, std::vector<std::byte>(slot, slot + type.size)});
}

void* World::GetComponentDataRaw(Entity entity, const Reflect::TypeDescription& type)
{
    return RecordSlot(entity, StoreFor(type));
}

const void* World::GetComponentDataRaw(Entity entity, const Reflect::TypeDescription& type) const
{
    return RecordSlot(entity, StoreFor(type));
}

bool World::HasComponent(Entity entity, const Reflect::TypeDescription& type) const
{
    // Even asking creates the store on first use, which settles the type's place in the order that
    // GetComponentTypes reports.
    return HasIn(entity, StoreFor(type));
}

void World::RemoveComponent(Entity entity, const Reflect::TypeDescription& type)
{
    RemoveFrom(entity, StoreFor(type));
}

UntypedBuffer World::AddBuffer(Entity entity, const Reflect::TypeDescription& elementType)
{
    return AddBufferIn(entity, StoreFor(elementType));
}

UntypedBuffer World::GetBuffer(Entity entity, const Reflect::TypeDescription& elementType)
{
    return GetBufferIn(entity, StoreFor(elementType));
}

std::vector<const Reflect::TypeDescription*> World::GetComponentTypes(Entity entity) const
{
    CheckAlive(entity);
    std::vector<const Reflect::TypeDescription*> out;
    for (const auto& store : stores_)
        if (store->Has(entity.index)) out.push_back(&store->type());
    return out;
}

// Queries

std::vector<Entity> World::Query(const Reflect::TypeDescription& type) const
{
    detail::ComponentStore* store = &StoreFor(type);
    return QueryStores(std::span<detail::ComponentStore* const>(&store, 1));
}

std::vector<Entity> World::Query(std::span<const Reflect::TypeDescription* const> types) const
{
    // QueryStores reads its first element without a test, so an empty list has to stop here.
    if (types.empty()) throw EcsError("a query names at least one type");
    std::vector<detail::ComponentStore*> stores;
    stores.reserve(types.size());
    for (const Reflect::TypeDescription* type : types) {
        if (type == nullptr) throw EcsError("a query type is null");
        stores.push_back(&StoreFor(*type));
    }
    return QueryStores(stores);
}

std::vector<Entity> World::QueryStores(std::span<detail::ComponentStore* const> stores) const
{
    // Every match must be in the store with the fewest holders, so only its entities need testing
    // against the others.
    const detail::ComponentStore* smallest = stores[0];
    for (const detail::ComponentStore* s : stores)
        if (s->Count() < smallest->Count()) smallest = s;
    std::vector<Entity> out;
    if (smallest->Count() == 0) return out;
    out.reserve(smallest->Count());
    auto holdsAll = [&](std::int32_t index) {
        for (const detail::ComponentStore* s : stores)
            if (s != smallest && !s->Has(index)) return false;
        return true;
    };
    auto entityAt = [&](std::int32_t index) {
        return Entity{index, slots_[static_cast<std::size_t>(index)].version};
    };
    // Ascending index order either way: walk the indices when the holders are many, else
    // sort the holders.
    if (smallest->Count() * 8 >= slots_.size()) {
        // Taken when at least one slot in eight has a holder: with 1000 slots, 125 holders lead
        // here and 124 to the sort below.
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            if (smallest->Has(index) && holdsAll(index)) out.push_back(entityAt(index));
        }
    } else {
        for (std::int32_t index : smallest->Owners())
            if (holdsAll(index)) out.push_back(entityAt(index));
        // Owners come in the order the store keeps them, so the matches need sorting to keep the
        // promised index order.
        std::sort(out.begin(), out.end());
    }
    return out;
}

} // namespace Ecs
