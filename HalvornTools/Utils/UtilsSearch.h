#pragma once

#include "HalvornTools/Utils/UtilsTraits.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace HalvornTools::Detail {

template <class T>
struct IsReferenceWrapper : std::false_type {};
template <class T>
struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};

// One side of a pair of sequences: a sequence, a reference to one, or a pointer that may be null.
template <class X>
const auto* SideOf(const X& side)
{
    if constexpr (std::is_pointer_v<X>) {
        return side;
    } else if constexpr (IsReferenceWrapper<X>::value) {
        return std::addressof(side.get());
    } else {
        return std::addressof(side);
    }
}

template <class Pair>
concept SequencePair = requires(const Pair& p) {
    std::get<0>(p);
    std::get<1>(p);
    requires std::tuple_size_v<Pair> == 2;
};

} // namespace HalvornTools::Detail

// Finding items and positions, tests over ranges and pairs of sequences, smallest and largest
// values.
namespace HalvornTools::Utils {

// The first item for which predicate holds, else the default of the item type.
template <std::ranges::input_range R, class P>
Detail::Item<R> Find(const R& items, P predicate)
{
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) return item;
    }
    return Detail::Item<R>{};
}

template <std::ranges::input_range R, class P>
int FindIndex(const R& items, P predicate)
{
    int ind = 0;
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) return ind;
        ++ind;
    }
    return -1;
}

// The predicate sees every item.
template <std::ranges::input_range R, class P>
int FindLastIndex(const R& items, P predicate)
{
    int found = -1, ind = 0;
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) found = ind;
        ++ind;
    }
    return found;
}

template <std::ranges::random_access_range L, class T>
int IndexOf(const L& list, const T& item)
{
    auto size = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i < size; ++i) {
        if (std::ranges::begin(list)[i] == item) return i;
    }
    return -1;
}

template <std::ranges::input_range R, class T>
int IndexOfExpensive(const R& items, const T& item)
{
    return FindIndex(items, [&item](const auto& candidate) { return candidate == item; });
}

// t receives the first element for which predicate holds, or the default when none does.
template <std::ranges::input_range L, class P>
bool TryGetValue(const L& list, P predicate, Detail::Item<L>& t)
{
    for (const auto& item : list) {
        if (std::invoke(predicate, item)) {
            t = item;
            return true;
        }
    }
    t = Detail::Item<L>{};
    return false;
}

// Calls onDuplicateFound(i, j, key) for every pair of positions i < j whose keys are equal
// (a null key of i never matches). Keys are computed afresh for every pair.
template <std::ranges::random_access_range L, class K, class F>
void ForeachDuplicate(const L& list, K whatToCompare, F onDuplicateFound)
{
    int count = static_cast<int>(std::ranges::size(list));
    auto at = [&list](int i) -> decltype(auto) { return std::ranges::begin(list)[i]; };
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            auto keyI = std::invoke(whatToCompare, at(i));
            auto keyJ = std::invoke(whatToCompare, at(j));
            if (!Detail::IsNull(keyI) && Detail::CompareKeys(keyI, keyJ) == 0) onDuplicateFound(i, j, keyI);
        }
    }
}

// Whether predicate holds for every item at positions startInd..endInd (both included);
// positions past the end are ignored.
template <std::ranges::input_range R, class P>
bool All(const R& items, P predicate, int startInd, int endInd)
{
    int ind = 0;
    for (const auto& item : items) {
        if (ind > endInd) return true;
        if (ind >= startInd && !std::invoke(predicate, item)) return false;
        ++ind;
    }
    return true;
}


// Pair-covering test over (a, b): every item of a has a partner in b and every item of b has a
// partner in a under condition(a item, b item). False when a side is null; two empty sides give
// true, exactly one empty side false.
template <Detail::SequencePair Pair, class C>
bool All(const Pair& tuple, C condition)
{
    const auto* a = Detail::SideOf(std::get<0>(tuple));
    const auto* b = Detail::SideOf(std::get<1>(tuple));
    if (!a || !b) return false;
    for (const auto& x : *a) {
        bool found = false;
        for (const auto& y : *b) {
            if (std::invoke(condition, x, y)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    for (const auto& y : *b) {
        bool found = false;
        for (const auto& x : *a) {
            if (std::invoke(condition, x, y)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// Walks a and b in step: true at the first position where condition holds, false when either
// runs out. std::invalid_argument for a null side.
template <Detail::SequencePair Pair, class C>
bool Any(const Pair& tuple, C condition)
{
    const auto* a = Detail::SideOf(std::get<0>(tuple));
    const auto* b = Detail::SideOf(std::get<1>(tuple));
    if (!a || !b) throw std::invalid_argument("Any over a missing sequence");
    auto itA = std::ranges::begin(*a);
    auto itB = std::ranges::begin(*b);
    for (; itA != std::ranges::end(*a) && itB != std::ranges::end(*b); ++itA, ++itB) {
        if (std::invoke(condition, *itA, *itB)) return true;
    }
    return false;
}

// Extremes over float values; F is the largest finite float.

template <std::ranges::input_range R, class V>
float Max(const R& items, V getValue, float defaultValue)
{
    float m = -std::numeric_limits<float>::max();
    bool any = false;
    for (const auto& item : items) {
        float v = static_cast<float>(std::invoke(getValue, item));
        m = m > v ? m : v;
        any = true;
    }
    return any ? m : defaultValue;
}

template <std::ranges::input_range R, class V>
float Min(const R& items, V getValue, float defaultValue)
{
    float m = std::numeric_limits<float>::max();
    bool any = false;
    for (const auto& item : items) {
        float v = static_cast<float>(std::invoke(getValue, item));
        m = m < v ? m : v;
        any = true;
    }
    return any ? m : defaultValue;
}

// The first item with the largest value; an item whose value is NaN or not above -F is never
// chosen, and no chosen item gives the default.
template <std::ranges::input_range R, class V>
Detail::Item<R> MaxItem(const R& items, V getValue)
{
    float best = -std::numeric_limits<float>::max();
    Detail::Item<R> chosen{};
    for (const auto& item : items) {
        float v = static_cast<float>(std::invoke(getValue, item));
        if (v > best) {
            best = v;
            chosen = item;
        }
    }
    return chosen;
}

template <std::ranges::input_range R, class V>
Detail::Item<R> MinItem(const R& items, V getValue)
{
    float best = std::numeric_limits<float>::max();
    Detail::Item<R> chosen{};
    for (const auto& item : items) {
        float v = static_cast<float>(std::invoke(getValue, item));
        if (v < best) {
            best = v;
            chosen = item;
        }
    }
    return chosen;
}

} // namespace HalvornTools::Utils
