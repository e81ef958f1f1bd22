/*
 * Keeps the entries in a linked list, whose order is the enumeration order, and a hash index from
 * key to list position for lookup. Adding goes through try_emplace, which appends to the list and
 * then records the position; erasing and clearing change the index first and then the list. The
 * index stores iterators into this object's own list, so a copy has to build a fresh index with
 * Reindex.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace HalvornTools {

// A hash map that enumerates its entries in the order they were added (a re-assigned key keeps
// its place). Iterators and references stay valid until their entry is erased.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedDictionary() = default;
    explicit OrderedDictionary(Hash hash, KeyEqual equal = KeyEqual()) : index(0, std::move(hash), std::move(equal)) {}
    OrderedDictionary(std::initializer_list<value_type> entries)
    {
        // A repeated key keeps its first place and takes the last value: {1, a}, {2, b}, {1, c}
        // becomes 1: c, 2: b.
        for (const auto& entry : entries) insert_or_assign(entry.first, entry.second);
    }
    template <class It>
    OrderedDictionary(It first, It last)
    {
        for (; first != last; ++first) insert_or_assign(first->first, first->second);
    }
    // Only the hash and comparison objects are taken from the other index, because its iterators
    // point into the other list.
    OrderedDictionary(const OrderedDictionary& other) : entries(other.entries), index(0, other.index.hash_function(), other.index.key_eq())
    {
        Reindex();
    }
    // Moving a list hands over its nodes, so the iterators in the moved index still point at the
    // right entries.
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(const OrderedDictionary& other)
    {
        if (this != &other) {
            // The copy is finished before anything here changes, so a throw while copying leaves
            // this dictionary as it was.
            OrderedDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    size_type size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator find(const K& key)
    {
        auto it = index.find(key);
        return it == index.end() ? entries.end() : it->second;
    }
    const_iterator find(const K& key) const
    {
        auto it = index.find(key);
        return it == index.end() ? entries.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index.find(key) != index.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    V& at(const K& key)
    {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedDictionary: no such key");
        return it->second;
    }
    const V& at(const K& key) const
    {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedDictionary: no such key");
        return it->second;
    }
    // A missing key is added at the end with a default value, so even a read through this can grow
    // the dictionary.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        auto it = index.find(key);
        if (it != index.end()) return {it->second, false};
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        auto last = std::prev(entries.end());
        // The index keeps its own copy of the key, so K must be copyable.
        index.emplace(last->first, last);
        return {last, true};
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args)
    {
        return try_emplace(key, std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value)
    {
        auto [it, added] = try_emplace(key, std::forward<M>(value));
        // value is forwarded twice but used once: either try_emplace built the entry from it, or
        // the key existed and value is still whole for this assignment.
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }

    size_type erase(const K& key)
    {
        auto it = index.find(key);
        if (it == index.end()) return 0;
        // key may refer to the key inside the entry itself, so the entry is destroyed last and key
        // is not read afterwards.
        auto entry = it->second;
        index.erase(it);
        entries.erase(entry);
        return 1;
    }
    iterator erase(const_iterator position)
    {
        // position must point at an entry, not at end(), and its key has to be read before the
        // list destroys it.
        index.erase(position->first);
        return entries.erase(position);
    }
    void clear()
    {
        index.clear();
        entries.clear();
    }

    // Order does not count: {1: x, 2: y} equals {2: y, 1: x}. With equal sizes and unique keys,
    // finding all of a's entries in b is enough.
    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b)
    {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a) {
            auto it = b.find(key);
            if (it == b.end() || !(it->second == value)) return false;
        }
        return true;
    }

private:
    void Reindex()
    {
        index.clear();
        for (auto it = entries.begin(); it != entries.end(); ++it) index.emplace(it->first, it);
    }

    std::list<value_type> entries;
    std::unordered_map<K, iterator, Hash, KeyEqual> index;
};

namespace Utils {

// A copy with the default key comparison, entries added in the source's order.
template <class K, class V, class H, class E>
OrderedDictionary<K, V> Clone(const OrderedDictionary<K, V, H, E>& dict)
{
    OrderedDictionary<K, V> copy;
    // Where the default comparison treats two source keys as equal, the first one stays and the
    // copy is smaller.
    for (const auto& [key, value] : dict) copy.try_emplace(key, value);
    return copy;
}

} // namespace Utils

} // namespace HalvornTools
