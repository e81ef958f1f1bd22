#include "platform/ecs/ComponentStore.h"

#include "platform/ecs/InternalBufferCapacity.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Ecs::detail {

namespace {

std::size_t RoundUp(std::size_t value, std::size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

} // namespace

ComponentStore::ComponentStore(const Reflect::TypeDescription& type)
    : type_(&type),
      isBuffer_(type.kind == Reflect::Kind::BufferElement),
      elementSize_(type.size == 0 ? 1 : type.size),
      elementAlignment_(type.alignment == 0 ? 1 : type.alignment)
{
    if (isBuffer_) {
        inlineCapacity_ = InlineCapacityOf(type);
        headerBytes_ = RoundUp(sizeof(BufferHeader), std::max(elementAlignment_, alignof(BufferHeader)));
        slotSize_ = RoundUp(headerBytes_ + static_cast<std::size_t>(inlineCapacity_) * elementSize_, alignof(BufferHeader));
    } else {
        slotSize_ = RoundUp(elementSize_, elementAlignment_);
    }
}

ComponentStore::~ComponentStore()
{
    Clear();
}

std::byte* ComponentStore::Add(std::int32_t index)
{
    const auto i = static_cast<std::size_t>(index);
    if (i >= sparse_.size()) sparse_.resize(std::max(i + 1, sparse_.size() * 2), -1);
    const auto slot = static_cast<std::int32_t>(owners_.size());
    const std::size_t needed = (owners_.size() + 1) * slotSize_;
    const std::size_t words = (needed + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    if (words > data_.size()) data_.resize(std::max(words, data_.size() * 2));
    owners_.push_back(index);
    sparse_[i] = slot;
    std::byte* p = SlotAt(slot);
    std::memset(p, 0, slotSize_);
    if (isBuffer_) Header(p).capacity = inlineCapacity_;
    return p;
}

void ComponentStore::Remove(std::int32_t index)
{
    if (!Has(index)) return;
    const auto i = static_cast<std::size_t>(index);
    const std::int32_t slot = sparse_[i];
    const std::int32_t last = static_cast<std::int32_t>(owners_.size()) - 1;
    if (isBuffer_) FreeHeap(SlotAt(slot));
    if (slot != last) {
        std::memcpy(SlotAt(slot), SlotAt(last), slotSize_);
        const std::int32_t moved = owners_[static_cast<std::size_t>(last)];
        owners_[static_cast<std::size_t>(slot)] = moved;
        sparse_[static_cast<std::size_t>(moved)] = slot;
    }
    owners_.pop_back();
    sparse_[i] = -1;
}

void ComponentStore::Clear()
{
    if (isBuffer_)
        for (std::size_t s = 0; s < owners_.size(); ++s) FreeHeap(SlotAt(static_cast<std::int32_t>(s)));
    for (std::int32_t owner : owners_) sparse_[static_cast<std::size_t>(owner)] = -1;
    owners_.clear();
    data_.clear();
}

std::int32_t ComponentStore::Append(std::byte* slot, const void* element)
{
    BufferHeader& h = Header(slot);
    if (h.length == h.capacity) {
        // `element` may point into this very buffer, which is about to move.
        std::vector<std::byte> copy(static_cast<const std::byte*>(element),
                                    static_cast<const std::byte*>(element) + elementSize_);
        const std::int32_t capacity = std::max<std::int32_t>({h.capacity * 2, inlineCapacity_ * 2, 8});
        auto* heap = static_cast<std::byte*>(
            ::operator new(static_cast<std::size_t>(capacity) * elementSize_, std::align_val_t(elementAlignment_)));
        if (h.length > 0) std::memcpy(heap, Elements(slot), static_cast<std::size_t>(h.length) * elementSize_);
        FreeHeap(slot);
        h.heap = heap;
        h.capacity = capacity;
        std::memcpy(Element(slot, h.length), copy.data(), elementSize_);
        return h.length++;
    }
    std::memcpy(Element(slot, h.length), element, elementSize_);
    return h.length++;
}

void ComponentStore::RemoveAt(std::byte* slot, std::int32_t i)
{
    BufferHeader& h = Header(slot);
    std::byte* at = Element(slot, i);
    std::memmove(at, at + elementSize_, static_cast<std::size_t>(h.length - i - 1) * elementSize_);
    --h.length;
}

void ComponentStore::FreeHeap(std::byte* slot)
{
    BufferHeader& h = Header(slot);
    if (h.heap) ::operator delete(h.heap, std::align_val_t(elementAlignment_));
    h.heap = nullptr;
}

} // namespace Ecs::detail
