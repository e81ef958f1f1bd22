/*
 * Keeps values in a hash table with linear probing, where a slot is in use only if it carries the
 * current stamp, so Clear merely advances the stamp. Put keeps the table at most half full, which
 * guarantees that a probe meets a free slot and ends.
 */
#include "game/arena/AI/AddressIndex.h"

namespace Roadix {

std::size_t AddressIndex::SlotOf(const void* key) const
{
    // Fibonacci hashing of the address without its alignment bits; the table is a power of two.
    const std::uint64_t h = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) >> 3) *
                            0x9E3779B97F4A7C15ull;
    // Needs a non-empty table: Find returns early at a count of zero, and Put grows first.
    return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
}

int AddressIndex::Find(const void* key) const
{
    if (count_ == 0) return -1;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[i];
        if (slot.stamp != stamp_) return -1;
        if (slot.key == key) return slot.value;
    }
}

void AddressIndex::Put(const void* key, int value)
{
    if (2 * (count_ + 1) > slots_.size()) Grow();
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = Slot{key, value, stamp_};
            ++count_;
            return;
        }
        if (slot.key == key) {
            slot.value = value;
            return;
        }
    }
}

void AddressIndex::Clear()
{
    count_ = 0;
    if (++stamp_ != 0) return;
    // The stamp wrapped: old stamps could read as current again.
    for (Slot& slot : slots_) slot.stamp = 0;
    stamp_ = 1;
}

void AddressIndex::Grow()
{
    std::vector<Slot> old;
    old.swap(slots_);
    // The first table has 64 slots; a Put that finds 32 keys filed doubles it to 128, since 2 * 33
    // exceeds 64.
    slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
    const std::uint32_t was = stamp_;
    stamp_ = 1;
    count_ = 0;
    for (const Slot& slot : old)
        if (slot.stamp == was) Put(slot.key, slot.value);
}

} // namespace Roadix
