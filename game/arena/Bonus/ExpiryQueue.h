#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Roadix {

// Places waiting for a moment, handed back earliest first once the moment has come. Each entry
// carries the ticket it was filed with; the owner compares it with the place's current one
// when the entry comes due, so a place that stopped waiting is dropped without a search.
class ExpiryQueue {
public:
    struct Entry {
        float due = 0;
        std::uint32_t place = 0;
        std::uint64_t ticket = 0;
    };

    void Push(float due, std::uint32_t place, std::uint64_t ticket)
    {
        entries_.push_back({due, place, ticket});
        std::push_heap(entries_.begin(), entries_.end(), Later);
    }

    // Every entry with due <= now leaves, earliest first, through take(entry).
    template <class F> void TakeDue(float now, F&& take)
    {
        while (!entries_.empty() && entries_.front().due <= now) {
            std::pop_heap(entries_.begin(), entries_.end(), Later);
            const Entry entry = entries_.back();
            entries_.pop_back();
            take(entry);
        }
    }

    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    static bool Later(const Entry& a, const Entry& b) { return a.due > b.due; }

    std::vector<Entry> entries_;
};

} // namespace Roadix
