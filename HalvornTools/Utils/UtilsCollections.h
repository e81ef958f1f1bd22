#pragma once

#include "HalvornTools/Utils/UtilsTraits.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Small collection operations used instead of hand-written loops: index checks and access that
// never throw, lists built from items and tuples, copies, conversions, filters, dictionary helpers
// and iteration. Item order is always kept; operations returning a list return a new one, except
// those whose name says they change their argument. Callbacks run once per item, in order, and
// nothing they throw is caught. Collections are passed by reference, so only CountSafe and AddSafe
// deal with a missing collection.
namespace HalvornTools::Utils {

// --- Index checks and safe element access ---

template <std::ranges::sized_range L>
bool IndIsValid(const L& list, int ind)
{
    return ind >= 0 && static_cast<size_t>(ind) < std::ranges::size(list);
}

// IndIsValid that also writes an error line when the index is invalid.
template <std::ranges::sized_range L>
bool DebugIndIsValid(const L& list, int ind)
{
    if (IndIsValid(list, ind)) return true;
    Engine::Debug::LogError(
        Engine::Format("ind is invalid, count = {0}, ind = {1}", static_cast<long long>(std::ranges::size(list)), ind));
    return false;
}

template <std::ranges::sized_range L>
int CountSafe(const L* list)
{
    return list ? static_cast<int>(std::ranges::size(*list)) : 0;
}

// The element at ind, or the default of the item type.
template <std::ranges::random_access_range L>
    requires std::ranges::sized_range<L>
Detail::Item<L> GetElementSafe(const L& items, int ind)
{
    return IndIsValid(items, ind) ? Detail::Item<L>(std::ranges::begin(items)[ind]) : Detail::Item<L>{};
}

// For sequences without an index: walks to position ind.
template <std::ranges::input_range R>
Detail::Item<R> GetElementSafeExpensive(const R& items, int ind)
{
    if (ind < 0) return Detail::Item<R>{};
    int position = 0;
    for (const auto& item : items) {
        if (position++ == ind) return item;
    }
    return Detail::Item<R>{};
}

// ind limited to 0..count-1; the lower bound is tested first, so an empty list gives 0 for a
// negative index and -1 for any other.
template <std::ranges::sized_range L>
int ClampInd(const L& list, int ind)
{
    int count = static_cast<int>(std::ranges::size(list));
    if (ind < 0) return 0;
    if (ind > count - 1) return count - 1;
    return ind;
}

// The element at ClampInd; std::out_of_range for an empty list.
template <class L>
    requires std::ranges::random_access_range<L> && std::ranges::sized_range<L>
decltype(auto) ClampedInd(L& items, int ind)
{
    int i = ClampInd(items, ind);
    if (!IndIsValid(items, i)) throw std::out_of_range("ClampedInd on an empty list");
    return std::ranges::begin(items)[i];
}

template <std::ranges::sized_range L>
std::vector<int> GetIndsList(const L& list)
{
    std::vector<int> inds(std::ranges::size(list));
    for (size_t i = 0; i < inds.size(); ++i) inds[i] = static_cast<int>(i);
    return inds;
}

// --- Building and editing lists ---

template <class T>
std::vector<T> ToListFromItem(T item)
{
    std::vector<T> list;
    list.push_back(std::move(item));
    return list;
}

template <std::ranges::input_range R>
std::vector<Detail::Item<R>> ToList(const R& items)
{
    return std::vector<Detail::Item<R>>(std::ranges::begin(items), std::ranges::end(items));
}

// Every element converted to T.
template <class T, std::ranges::input_range R>
    requires(!std::same_as<T, R>)
std::vector<T> ToList(const R& items)
{
    std::vector<T> list;
    for (const auto& item : items) list.push_back(static_cast<T>(item));
    return list;
}

template <class T>
std::vector<T> ToList(const std::pair<T, T>& tuple)
{
    return {tuple.first, tuple.second};
}

template <class T, class... Ts>
    requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4 && (std::same_as<T, Ts> && ...))
std::vector<T> ToList(const std::tuple<T, Ts...>& tuple)
{
    return std::apply([](const auto&... items) { return std::vector<T>{items...}; }, tuple);
}

template <class L, class T>
L& Adding(L& list, T&& item)
{
    list.push_back(std::forward<T>(item));
    return list;
}

template <class L, std::ranges::input_range R>
L& AddingRange(L& list, const R& items)
{
    if constexpr (std::same_as<L, R>) {
        // A list appended to itself: walk a copy, as appending would move the elements walked.
        if (std::addressof(list) == std::addressof(items)) {
            const L copy = items;
            for (const auto& item : copy) list.push_back(item);
            return list;
        }
    }
    for (const auto& item : items) list.push_back(item);
    return list;
}

// Removes the first element equal to item.
template <class L, class T>
L& Without(L& list, const T& item)
{
    auto it = std::ranges::find(list, item);
    if (it != std::ranges::end(list)) list.erase(it);
    return list;
}

template <class L, class T>
void AddRepetative(L& list, const T& item, int count)
{
    if (count <= 0) return;
    // A copy: item may be an element of list, which the first append can move.
    const T value = item;
    for (int i = 0; i < count; ++i) list.push_back(value);
}

template <class L, class T>
void AddIfNotExists(L& list, const T& item)
{
    if (std::ranges::find(list, item) == std::ranges::end(list)) list.push_back(item);
}

template <class L, std::ranges::input_range R>
void AddRangeIfNotExists(L& list, const R& range)
{
    for (const auto& item : range) AddIfNotExists(list, item);
}

template <class L, Detail::Nullable T>
void AddIfNotNull(L& list, T&& item)
{
    if (!Detail::IsNull(item)) list.push_back(std::forward<T>(item));
}

// Creates the list on the first non-null item.
template <class T, class U>
void AddSafe(std::optional<std::vector<T>>& list, U&& item)
{
    if (Detail::IsNull(item)) return;
    if (!list) list.emplace();
    list->push_back(std::forward<U>(item));
}

// std::out_of_range for an empty list.
template <class L>
void RemoveLast(L& list)
{
    if (std::ranges::empty(list)) throw std::out_of_range("RemoveLast on an empty list");
    list.pop_back();
}

template <class L>
    requires Detail::Nullable<std::ranges::range_value_t<L>>
void RemoveNulls(L& items)
{
    // From the back, so a removal never shifts an element still to be examined.
    for (int i = static_cast<int>(std::ranges::size(items)) - 1; i >= 0; --i) {
        auto it = std::ranges::begin(items) + i;
        if (Detail::IsNull(*it)) items.erase(it);
    }
}

// Shallow copy as a new list.
template <std::ranges::input_range R>
std::vector<Detail::Item<R>> Clone(const R& list)
{
    return ToList(list);
}

// Dictionary copies use the default key comparison of their kind, not the source's.
template <class K, class V, class C, class A>
std::map<K, V> Clone(const std::map<K, V, C, A>& dict)
{
    return std::map<K, V>(dict.begin(), dict.end());
}

template <class K, class V, class H, class E, class A>
std::unordered_map<K, V> Clone(const std::unordered_map<K, V, H, E, A>& dict)
{
    std::unordered_map<K, V> copy;
    for (const auto& [key, value] : dict) copy.emplace(key, value);
    return copy;
}

template <std::ranges::input_range R>
std::vector<Detail::Item<R>> Reversed(const R& list)
{
    std::vector<Detail::Item<R>> reversed(std::ranges::begin(list), std::ranges::end(list));
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

template <class T>
void Swap(T& t1, T& t2)
{
    using std::swap;
    swap(t1, t2);
}

// std::out_of_range when an index is outside the list; nothing changes then.
template <class L>
    requires std::ranges::random_access_range<L> && std::ranges::sized_range<L>
void Swap(L& list, int ind1, int ind2)
{
    if (!IndIsValid(list, ind1) || !IndIsValid(list, ind2)) throw std::out_of_range("Swap index outside the list");
    using std::swap;
    swap(std::ranges::begin(list)[ind1], std::ranges::begin(list)[ind2]);
}

// --- Conversion, filtering and flattening ---

template <std::ranges::input_range R, class F>
auto ConvertAll(R&& items, F convert)
{
    using TOut = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
    std::vector<TOut> list;
    for (auto&& item : items) list.push_back(std::invoke(convert, item));
    return list;
}

template <std::ranges::input_range R, class F>
auto ConvertAllWithInd(R&& items, F convert)
{
    using TOut = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>, int>>;
    std::vector<TOut> list;
    int ind = 0;
    for (auto&& item : items) list.push_back(std::invoke(convert, item, ind++));
    return list;
}

// The items for which filter is true; a missing filter (nullptr or an empty std::function)
// copies everything.
template <std::ranges::input_range R, class F>
std::vector<Detail::Item<R>> Filter(R&& items, F filter)
{
    std::vector<Detail::Item<R>> list;
    if (Detail::IsMissingCallback(filter)) {
        for (auto&& item : items) list.push_back(item);
        return list;
    }
    if constexpr (!std::is_null_pointer_v<F>) {
        for (auto&& item : items) {
            if (std::invoke(filter, item)) list.push_back(item);
        }
    }
    return list;
}

template <std::ranges::input_range R>
    requires Detail::Nullable<Detail::Item<R>>
std::vector<Detail::Item<R>> FilterNulls(R&& items)
{
    return Filter(items, [](const auto& item) { return !Detail::IsNull(item); });
}

// The converted values that are not null.
template <std::ranges::input_range R, class F>
auto FilterConvert(R&& items, F convert)
{
    using TOut = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
    static_assert(Detail::Nullable<TOut>, "FilterConvert needs a converter whose result can be null");
    std::vector<TOut> list;
    for (auto&& item : items) {
        TOut converted = std::invoke(convert, item);
        if (!Detail::IsNull(converted)) list.push_back(std::move(converted));
    }
    return list;
}

// Lazy sequence of the items getItems gives for each collection in turn. Nothing runs when it is
// created; every walk starts again at the first collection and calls getItems once per
// collection it reaches.
template <std::ranges::view Outer, class F>
class UnifySequence {
    using OuterIterator = std::ranges::iterator_t<const Outer>;
    using InnerResult = std::invoke_result_t<const F&, std::ranges::range_reference_t<const Outer>>;
    using Inner = std::remove_reference_t<InnerResult>;
    using InnerIterator = std::ranges::iterator_t<Inner>;

public:
    using value_type = std::ranges::range_value_t<Inner>;

    class Iterator {
    public:
        using value_type = UnifySequence::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const UnifySequence* sequence) : sequence(sequence), outer(std::ranges::begin(sequence->collections))
        {
            Settle();
        }
        Iterator(Iterator&&) = default;
        Iterator& operator=(Iterator&&) = default;

        decltype(auto) operator*() const { return *inner; }
        Iterator& operator++()
        {
            ++inner;
            if (inner == std::ranges::end(Items())) {
                ++outer;
                Settle();
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return outer == std::ranges::end(sequence->collections); }
        Inner& Items() { return *holder; }

        // Moves to the first collection at or after outer that has items.
        void Settle()
        {
            for (; outer != std::ranges::end(sequence->collections); ++outer) {
                if constexpr (std::is_lvalue_reference_v<InnerResult>) {
                    holder = std::addressof(std::invoke(sequence->getItems, *outer));
                } else {
                    // Held on the heap so the inner iterators survive moving this iterator.
                    owned = std::make_unique<Inner>(std::invoke(sequence->getItems, *outer));
                    holder = owned.get();
                }
                inner = std::ranges::begin(*holder);
                if (inner != std::ranges::end(*holder)) return;
            }
        }

        const UnifySequence* sequence = nullptr;
        OuterIterator outer{};
        std::unique_ptr<Inner> owned;
        Inner* holder = nullptr;
        InnerIterator inner{};
    };

    UnifySequence(Outer collections, F getItems) : collections(std::move(collections)), getItems(std::move(getItems)) {}

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Outer collections;
    F getItems;
};

template <std::ranges::viewable_range R, class F>
auto Unify(R&& collections, F getItems)
{
    return UnifySequence<std::views::all_t<R>, F>(std::views::all(std::forward<R>(collections)), std::move(getItems));
}

// --- Dictionaries ---

template <class T, class U>
void Deconstruct(const std::pair<const T, U>& k, T& t, U& u)
{
    t = k.first;
    u = k.second;
}

template <class T, class U>
void Deconstruct(const std::pair<T, U>& k, T& t, U& u)
{
    t = k.first;
    u = k.second;
}

// The cached value, or calcValue() stored under key (only once it returned).
template <class D, class K, class F>
auto& CachedGet(const K& key, F calcValue, D& cache)
{
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto value = calcValue();
    return cache.insert_or_assign(key, std::move(value)).first->second;
}

template <class D, class K>
typename D::mapped_type GetValueWithDefault(const D& dict, const K& key,
                                            const typename D::mapped_type& defaultValue = typename D::mapped_type{})
{
    auto it = dict.find(key);
    return it != dict.end() ? it->second : defaultValue;
}

// value receives the stored value; a missing key is first given getDefault() (or the default of
// the value type when getDefault is missing).
template <class D, class K, class F = std::nullptr_t>
void GetOrAddValue(D& dict, const K& key, typename D::mapped_type& value, F getDefault = nullptr)
{
    auto it = dict.find(key);
    if (it != dict.end()) {
        value = it->second;
        return;
    }
    typename D::mapped_type computed{};
    if constexpr (!std::is_null_pointer_v<F>) {
        if (!Detail::IsMissingCallback(getDefault)) computed = getDefault();
    }
    value = computed;
    dict.insert_or_assign(key, std::move(computed));
}

// Every key whose value equals toBeReplaced gets toReplaceWith. Keys are collected first so the
// dictionary never changes while it is walked.
template <class D, class V>
void ReplaceValue(D& dict, const V& toBeReplaced, const V& toReplaceWith)
{
    std::vector<typename D::key_type> keys;
    for (const auto& [key, value] : dict) {
        if (value == toBeReplaced) keys.push_back(key);
    }
    for (const auto& key : keys) dict.find(key)->second = toReplaceWith;
}

// --- Iteration ---

template <std::ranges::input_range R, class F>
void ForEach(R&& items, F action)
{
    for (auto&& item : items) std::invoke(action, item);
}

template <std::ranges::input_range R, class F>
void ForEachWithInd(R&& items, F action)
{
    int ind = 0;
    for (auto&& item : items) std::invoke(action, item, ind++);
}

} // namespace HalvornTools::Utils
