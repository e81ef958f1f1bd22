#pragma once

#include "platform/reflect/TypeDescription.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ecs::detail {

// The per-entity header of a buffer: its elements live inline, right behind the header, until
// they outgrow the inline capacity, then in `heap`.
struct BufferHeader {
    std::int32_t length = 0;
    std::int32_t capacity = 0;
    std::byte* heap = nullptr;
};

// Storage of one component record or buffer element type in a world: a sparse set. `sparse_`
// maps an entity index to its slot, slots are packed (a removal moves the last slot into the
// hole), so adding, removing and finding are constant time and walking is linear in the number
// of holders. A slot holds the record's bytes, or a buffer header followed by the inline
// elements. All types held here are trivially copyable, so slots move with memcpy.
class ComponentStore {
public:
    explicit ComponentStore(const Reflect::TypeDescription& type);
    ~ComponentStore();
    ComponentStore(const ComponentStore&) = delete;
    ComponentStore& operator=(const ComponentStore&) = delete;

    const Reflect::TypeDescription& type() const { return *type_; }
    bool IsBuffer() const { return isBuffer_; }
    std::size_t ElementSize() const { return elementSize_; }
    int InlineCapacity() const { return inlineCapacity_; }
    std::size_t Count() const { return owners_.size(); }
    // Entity index of each slot, in slot order.
    const std::vector<std::int32_t>& Owners() const { return owners_; }

    bool Has(std::int32_t index) const
    {
        return static_cast<std::size_t>(index) < sparse_.size() && sparse_[static_cast<std::size_t>(index)] >= 0;
    }
    // The slot of an entity that Has() it.
    std::byte* Slot(std::int32_t index) { return SlotAt(sparse_[static_cast<std::size_t>(index)]); }
    const std::byte* Slot(std::int32_t index) const
    {
        return const_cast<ComponentStore*>(this)->Slot(index);
    }
    // The storage as plain arrays, for walks that read it in place; valid until the next
    // add or remove.
    struct RawView {
        const std::int32_t* owners;
        std::size_t count;
        const std::int32_t* sparse;
        std::size_t sparseSize;
        std::byte* data;
        std::size_t slotSize;

        // The slot of entity index, or nullptr when it holds none.
        std::byte* SlotOf(std::int32_t index) const
        {
            const auto i = static_cast<std::size_t>(index);
            if (i >= sparseSize || sparse[i] < 0) return nullptr;
            return data + static_cast<std::size_t>(sparse[i]) * slotSize;
        }
    };
    RawView Raw()
    {
        return RawView{owners_.data(), owners_.size(), sparse_.data(), sparse_.size(),
                       reinterpret_cast<std::byte*>(data_.data()), slotSize_};
    }
    // A new all-zero record, or an empty buffer, for an entity that does not have one.
    std::byte* Add(std::int32_t index);
    // No-op when the entity has none.
    void Remove(std::int32_t index);
    void Clear();

    // Buffers (slot from Slot()).
    BufferHeader& Header(std::byte* slot) { return *reinterpret_cast<BufferHeader*>(slot); }
    static int LengthOf(const std::byte* slot) { return reinterpret_cast<const BufferHeader*>(slot)->length; }
    std::byte* Elements(std::byte* slot)
    {
        BufferHeader& h = Header(slot);
        return h.heap ? h.heap : slot + headerBytes_;
    }
    std::byte* Element(std::byte* slot, std::int32_t i) { return Elements(slot) + static_cast<std::size_t>(i) * elementSize_; }
    // Appends a copy of `element` (elementSize bytes); returns the new element's index.
    std::int32_t Append(std::byte* slot, const void* element);
    void RemoveAt(std::byte* slot, std::int32_t i);
    void ClearBuffer(std::byte* slot) { Header(slot).length = 0; }

private:
    std::byte* SlotAt(std::int32_t slot)
    {
        return reinterpret_cast<std::byte*>(data_.data()) + static_cast<std::size_t>(slot) * slotSize_;
    }
    void FreeHeap(std::byte* slot);

    const Reflect::TypeDescription* type_;
    bool isBuffer_;
    std::size_t elementSize_;
    std::size_t elementAlignment_;
    int inlineCapacity_ = 0;
    std::size_t headerBytes_ = 0;
    std::size_t slotSize_;
    std::vector<std::int32_t> sparse_;
    std::vector<std::int32_t> owners_;
    std::vector<std::max_align_t> data_; // max_align_t keeps every slot aligned for any record
};

} // namespace Ecs::detail
