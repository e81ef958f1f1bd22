#pragma once

#include "platform/engine/Ref.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Engine {

// The objects of one kind that are registered now (enabled, awake, ...), in the order they
// came, held by handle: one destroyed without leaving is never handed out. Adding twice keeps
// one entry.
template <class T>
class InstanceList {
public:
    // False when it was there already (or is null).
    bool Add(T* item)
    {
        if (!item) return false;
        if (auto found = index_.find(item); found != index_.end()) {
            if (IsEntry(found->second, item)) return false;
            // A destroyed object lay at this address without leaving: forget it.
            items_.erase(found->second);
            index_.erase(found);
        }
        const std::uint64_t order = next_++;
        items_.emplace(order, Ref<T>(item));
        index_.emplace(item, order);
        return true;
    }
    // False when it was not there.
    bool Remove(const T* item)
    {
        auto found = index_.find(item);
        if (found == index_.end()) return false;
        const bool there = IsEntry(found->second, item);
        items_.erase(found->second);
        index_.erase(found);
        return there;
    }
    bool Contains(const T* item) const
    {
        auto found = index_.find(item);
        return found != index_.end() && IsEntry(found->second, item);
    }

    // The live ones, in order; a copy, so callers may add or remove while walking it.
    std::vector<T*> Live() const
    {
        std::vector<T*> live;
        live.reserve(items_.size());
        for (const auto& [order, each] : items_)
            if (T* item = each.Get()) live.push_back(item);
        return live;
    }
    std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(items_.begin(), items_.end(), [](const auto& entry) { return entry.second.IsAlive(); }));
    }
    void Clear()
    {
        items_.clear();
        index_.clear();
    }

private:
    bool IsEntry(std::uint64_t order, const T* item) const
    {
        auto entry = items_.find(order);
        return entry != items_.end() && entry->second.Get() == item;
    }

    // By order of arrival; the index finds an object's entry without a walk, so adding and
    // removing stay cheap however many are registered.
    std::map<std::uint64_t, Ref<T>> items_;
    std::unordered_map<const T*, std::uint64_t> index_;
    std::uint64_t next_ = 0;
};

} // namespace Engine
