#pragma once

#include "HalvornTools/Utils/UtilsTraits.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <ranges>
#include <utility>
#include <vector>

namespace HalvornTools::Detail {

// Whether "a must come after b" (compare(a, b) > 0) has a cycle among the given items.
template <class L, class C>
bool HasOrderCycle(const L& items, const std::vector<size_t>& nodes, C& compare)
{
    const size_t n = nodes.size();
    std::vector<int> state(n, 0); // 0 unvisited, 1 on the current path, 2 done
    std::vector<std::pair<size_t, size_t>> stack;
    for (size_t root = 0; root < n; ++root) {
        if (state[root] != 0) continue;
        stack.push_back({root, 0});
        state[root] = 1;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next == n) {
                state[node] = 2;
                stack.pop_back();
                continue;
            }
            size_t other = next++;
            if (other == node) continue;
            if (std::invoke(compare, std::ranges::begin(items)[nodes[node]], std::ranges::begin(items)[nodes[other]]) <= 0) continue;
            if (state[other] == 1) return true;
            if (state[other] == 0) {
                state[other] = 1;
                stack.push_back({other, 0});
            }
        }
    }
    return false;
}

} // namespace HalvornTools::Detail

// Sorting by a key, keeping a list sorted while adding, and the partial-order sort.
namespace HalvornTools::Utils {

// In place, unstable (equal keys end in an unspecified but repeatable order). Floats sort NaN
// first; a missing optional key sorts before every present one.
template <std::ranges::random_access_range L, class K>
void SortBy(L& items, K byWhat, bool descending = false)
{
    int sign = descending ? -1 : 1;
    std::sort(std::ranges::begin(items), std::ranges::end(items), [&](const auto& a, const auto& b) {
        return sign * Detail::CompareKeys(std::invoke(byWhat, a), std::invoke(byWhat, b)) < 0;
    });
}

// SortBy on items itself; returns the same list.
template <std::ranges::random_access_range L, class K>
L& SortedBy(L& items, K byWhat, bool descending = false)
{
    SortBy(items, byWhat, descending);
    return items;
}

// Inserts item before the first element whose key is not below it (not above it when
// descending): after the strictly smaller keys and before the equal ones.
template <class L, class T, class K>
void AddSorted(L& items, T&& item, K byWhat, bool descending = false)
{
    int sign = descending ? -1 : 1;
    auto key = std::invoke(byWhat, item);
    auto it = std::ranges::begin(items);
    for (; it != std::ranges::end(items); ++it) {
        if (sign * Detail::CompareKeys(std::invoke(byWhat, *it), key) >= 0) break;
    }
    items.insert(it, std::forward<T>(item));
}

// Reorders items so that no item stands before one it must come after: compare(a, b) > 0 means
// a must come after b, and compare is always called with the earlier item first. An item moves
// only when a rule demands it, to directly after the item it must follow; unrelated items keep
// their relative order.
//
// When the rules form a cycle no order satisfies them: the list is left unchanged, an error is
// logged and the result is false.
template <class L, class C>
bool SortPartialOrder(L& items, C compare)
{
    const size_t count = std::ranges::size(items);
    if (count < 2) return true;

    // Work on positions, so the list itself is only touched once the order is known.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    auto at = [&items](size_t i) -> decltype(auto) { return std::ranges::begin(items)[i]; };

    const size_t initialLimit = count * count;
    bool moved;
    do {
        moved = false;
        size_t i = 0;
        size_t movesHere = 0, limit = initialLimit;
        while (i + 1 < count) {
            size_t j = i + 1;
            while (j < count && std::invoke(compare, at(order[i]), at(order[j])) <= 0) ++j;
            if (j == count) {
                ++i;
                movesHere = 0;
                limit = initialLimit;
                continue;
            }
            std::rotate(order.begin() + i, order.begin() + i + 1, order.begin() + j + 1);
            moved = true;
            // Acyclic rules can need many moves at one place; only a real cycle loops for ever.
            if (++movesHere >= limit) {
                std::vector<size_t> rest(order.begin() + i, order.end());
                if (Detail::HasOrderCycle(items, rest, compare)) {
                    Engine::Debug::LogError("SortPartialOrder: the ordering rules form a cycle; the list is left unchanged");
                    return false;
                }
                limit *= 2;
            }
        }
    } while (moved);

    std::vector<std::ranges::range_value_t<L>> sorted;
    sorted.reserve(count);
    for (size_t p : order) sorted.push_back(std::move(at(p)));
    for (size_t k = 0; k < count; ++k) at(k) = std::move(sorted[k]);
    return true;
}

} // namespace HalvornTools::Utils
