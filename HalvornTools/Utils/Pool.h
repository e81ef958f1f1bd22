#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace HalvornTools {

// A stack of reusable items with a factory. Items handed out are not tracked: Return takes
// anything, duplicates included, and the pool has no size limit.
template <typename T>
class Pool {
public:
    Pool(int startCount, std::function<T()> create) : create(std::move(create))
    {
        for (int i = 0; i < startCount; ++i) inPool.push_back(this->create());
    }

    // The last returned (or last made) item, or a new one when the pool is empty.
    T Get()
    {
        if (inPool.empty()) return create();
        T item = std::move(inPool.back());
        inPool.pop_back();
        return item;
    }
    void Return(T item) { inPool.push_back(std::move(item)); }

    std::vector<T> inPool; // the back is the top
    std::function<T()> create;
};

} // namespace HalvornTools
