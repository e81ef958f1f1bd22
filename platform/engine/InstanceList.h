#pragma once

#include "platform/engine/Ref.h"

#include <algorithm>
#include <cstddef>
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
        if (!item || Contains(item)) return false;
        items_.emplace_back(item);
        return true;
    }
    // False when it was not there.
    bool Remove(const T* item)
    {
        return std::erase_if(items_, [item](const Ref<T>& each) { return !each.IsAlive() || each.Get() == item; }) > 0;
    }
    bool Contains(const T* item) const
    {
        return std::any_of(items_.begin(), items_.end(), [item](const Ref<T>& each) { return each.Get() == item; });
    }

    // The live ones, in order; a copy, so callers may add or remove while walking it.
    std::vector<T*> Live() const
    {
        std::vector<T*> live;
        live.reserve(items_.size());
        for (const Ref<T>& each : items_)
            if (T* item = each.Get()) live.push_back(item);
        return live;
    }
    std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(items_.begin(), items_.end(), [](const Ref<T>& each) { return each.IsAlive(); }));
    }
    void Clear() { items_.clear(); }

private:
    std::vector<Ref<T>> items_;
};

} // namespace Engine
