#pragma once

#include <cstdint>
#include <vector>

namespace Roadix {

// Small numbers filed under addresses, found in constant time. Clear costs nothing and keeps
// the room, so a table refilled every frame stops allocating once it has grown to its load.
class AddressIndex {
public:
    // The number filed under key, or -1. key must not be null.
    int Find(const void* key) const;
    // Files value under key, replacing what was filed there.
    void Put(const void* key, int value);
    void Clear();
    std::size_t size() const { return count_; }

private:
    struct Slot {
        const void* key = nullptr;
        int value = 0;
        std::uint32_t stamp = 0; // the slot is used only when it carries the current stamp
    };
    std::size_t SlotOf(const void* key) const;
    void Grow();

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 1;
    std::size_t count_ = 0;
};

} // namespace Roadix
