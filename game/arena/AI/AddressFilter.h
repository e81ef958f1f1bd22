#pragma once

#include <cstddef>
#include <cstdint>

namespace Roadix {

// A set of addresses that answers "maybe" or "surely not" from 64 bytes kept inline: a
// few dozen addresses leave nearly all others "surely not", so a lookup elsewhere is needed
// only for the rest.
class AddressFilter {
public:
    // False only for an address never added since the last Clear.
    bool MayHold(const void* address) const
    {
        const Bits b = BitsOf(address);
        return (words_[b.first >> 6] >> (b.first & 63) & 1) != 0 && (words_[b.second >> 6] >> (b.second & 63) & 1) != 0;
    }
    void Add(const void* address);
    void Clear();
    // How many additions since the last Clear (repeats counted).
    std::size_t size() const { return count_; }

private:
    struct Bits {
        unsigned first, second;
    };
    static Bits BitsOf(const void* address)
    {
        // Fibonacci hashing of the address without its alignment bits; two bits of 512 from
        // the top of the product.
        const std::uint64_t h =
            (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) >> 3) * 0x9E3779B97F4A7C15ull;
        return {static_cast<unsigned>(h >> 55), static_cast<unsigned>(h >> 46) & 511u};
    }

    std::uint64_t words_[8] = {};
    std::size_t count_ = 0;
};

} // namespace Roadix
