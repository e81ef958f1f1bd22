#pragma once

#include "platform/ecs/Entity.h"
#include "platform/reflect/TypeDescription.h"
#include "platform/reflect/Value.h"

#include <cstdint>

namespace Ecs {

class World;
namespace detail {
class ComponentStore;
}

// A handle to one entity's buffer of an element type known at run time. It reads and writes
// the world's storage directly, so changes need no write-back; every call checks that the
// entity and its buffer still exist and throws EcsError when not. Element addresses stay
// valid only until this buffer or the world's storage of its type next changes.
class UntypedBuffer {
public:
    UntypedBuffer() = default;

    const Reflect::TypeDescription& ElementType() const;
    Entity entity() const { return entity_; }
    // False once the entity or its buffer is gone (or for a default handle).
    bool IsValid() const;

    int Length() const;
    // Elements the buffer holds before it grows next; at least the inline capacity.
    int Capacity() const;
    int InlineCapacity() const;

    // Boxed copies (record values of the element type).
    Reflect::Value Get(int index) const;
    void Set(int index, const Reflect::Value& element);
    int Add(const Reflect::Value& element); // returns the new element's index

    // Raw element bytes (ElementType().size of them).
    void* ElementAddress(int index);
    const void* ElementAddress(int index) const;
    int AddRaw(const void* element);
    void SetRaw(int index, const void* element);

    void Clear();
    // Later elements move down by one.
    void RemoveAt(int index);

private:
    friend class World;
    template <class T> friend class DynamicBuffer;
    UntypedBuffer(World* world, detail::ComponentStore* store, Entity entity)
        : world_(world), store_(store), entity_(entity)
    {
    }
    std::byte* CheckedSlot() const;
    void CheckIndex(int index, int length) const;
    const std::byte* ValueBytes(const Reflect::Value& element) const;

    World* world_ = nullptr;
    detail::ComponentStore* store_ = nullptr;
    Entity entity_;
};

} // namespace Ecs
