/*
 * Sets two hashed bits per address; addresses may share bits, so one alone cannot be taken out,
 * only all cleared.
 */
#include "game/arena/AI/AddressFilter.h"

namespace Roadix {

void AddressFilter::Add(const void* address)
{
    const Bits b = BitsOf(address);
    words_[b.first >> 6] |= std::uint64_t{1} << (b.first & 63);
    words_[b.second >> 6] |= std::uint64_t{1} << (b.second & 63);
    ++count_;
}

void AddressFilter::Clear()
{
    for (std::uint64_t& word : words_) word = 0;
    count_ = 0;
}

} // namespace Roadix
