#pragma once

#include <functional>
#include <ranges>
#include <utility>
#include <vector>

// Counting loops. Whatever the action throws stops the loop and reaches the caller.
namespace HalvornTools::Utils {

// 0..count-1; empty when count <= 0.
std::vector<int> GetIndsList(int count);

// count - 1 (-1 for an empty list).
template <std::ranges::sized_range L>
int LastInd(const L& list)
{
    return static_cast<int>(std::ranges::size(list)) - 1;
}

// first, first+1, ..., second; or downward when first > second (once when they are equal).
template <class F>
void FromTo(std::pair<int, int> bounds, F action)
{
    auto [first, second] = bounds;
    if (first < second) {
        for (long long i = first; i <= second; ++i) std::invoke(action, static_cast<int>(i));
    } else {
        for (long long i = first; i >= second; --i) std::invoke(action, static_cast<int>(i));
    }
}

template <class F>
void Repeat(int count, F action)
{
    for (int i = 0; i < count; ++i) std::invoke(action);
}

} // namespace HalvornTools::Utils
