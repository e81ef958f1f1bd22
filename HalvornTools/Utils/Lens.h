#pragma once

#include "HalvornTools/Utils/OrderedDictionary.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace HalvornTools {

namespace Detail {

[[noreturn]] inline void ThrowDuplicateKey()
{
    throw std::invalid_argument("An item with the same key has already been added");
}
[[noreturn]] inline void ThrowKeyNotFound()
{
    throw std::out_of_range("The given key was not present in the dictionary");
}

} // namespace Detail

// Lens<T1, T2>: a dictionary that maps both ways between two kinds of items.
// Lens<T>: a symmetric pairing of items of one kind, each finding its partner.
template <typename T1, typename T2 = void>
class Lens {
    static_assert(!std::is_same_v<T1, T2>, "pair items of one kind with Lens<T>");

public:
    using Pair = std::pair<T1, T2>;

    Lens() = default;
    Lens(std::initializer_list<Pair> items)
    {
        for (const auto& [a, b] : items) Add(a, b);
    }
    // The enumeration position is an iterator into this lens's own map: a copy takes over the
    // state at the same place in its own map (moves copy too).
    Lens(const Lens& other) : T2ByT1(other.T2ByT1), T1ByT2(other.T1ByT2) { TakeEnumerationState(other); }
    Lens& operator=(const Lens& other)
    {
        if (this != &other) {
            T2ByT1 = other.T2ByT1;
            T1ByT2 = other.T1ByT2;
            TakeEnumerationState(other);
        }
        return *this;
    }

    const T2& operator[](const T1& t1) const { return Lookup(T2ByT1, t1); }
    const T1& operator[](const T2& t2) const { return Lookup(T1ByT2, t2); }

    // Either map already holding its key fails with std::invalid_argument, adding nothing.
    void Add(const T1& t1, const T2& t2)
    {
        if (T2ByT1.contains(t1) || T1ByT2.contains(t2)) Detail::ThrowDuplicateKey();
        T2ByT1.try_emplace(t1, t2);
        T1ByT2.try_emplace(t2, t1);
        ++version_;
    }
    void Add(const T2& t2, const T1& t1) { Add(t1, t2); }

    // Removes each key where present, without checking that they are partners.
    void Remove(const T1& t1, const T2& t2)
    {
        version_ += T2ByT1.erase(t1) + T1ByT2.erase(t2);
    }
    void Remove(const T1& t1)
    {
        auto it = T2ByT1.find(t1);
        if (it == T2ByT1.end()) return;
        T1ByT2.erase(it->second);
        T2ByT1.erase(it);
        ++version_;
    }
    void Remove(const T2& t2)
    {
        auto it = T1ByT2.find(t2);
        if (it == T1ByT2.end()) return;
        T2ByT1.erase(it->second);
        T1ByT2.erase(it);
        ++version_;
    }

    bool TryGetValue(const T1& t1, T2& t2) const { return TryGet(T2ByT1, t1, t2); }
    bool TryGetValue(const T2& t2, T1& t1) const { return TryGet(T1ByT2, t2, t1); }

    std::size_t Count() const { return T2ByT1.size(); }

    // The lens is its own enumerator, over the backward map's entries: one enumeration at a
    // time, and a finished one yields nothing more until Reset. Changing the lens during an
    // enumeration makes the next MoveNext throw std::logic_error.
    Lens& GetEnumerator() { return *this; }
    bool MoveNext()
    {
        if (!started_) {
            started_ = true;
            enumVersion_ = version_;
            position_ = T1ByT2.begin();
            beforeFirst_ = true;
        }
        if (enumVersion_ != version_)
            throw std::logic_error("Collection was modified; enumeration operation may not execute");
        if (beforeFirst_)
            beforeFirst_ = false;
        else if (position_ != T1ByT2.end())
            ++position_;
        return position_ != T1ByT2.end();
    }
    // Before the first MoveNext or after the last there is no entry: std::logic_error.
    Pair Current() const
    {
        if (!started_ || beforeFirst_ || position_ == T1ByT2.end())
            throw std::logic_error("Enumeration has either not started or has already finished");
        return Pair(position_->second, position_->first);
    }
    void Reset() { started_ = false; }
    // Nothing to release; the position stays where it is.
    void Dispose() {}

    // Range-for drives the same shared enumeration.
    class iterator {
    public:
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        Pair operator*() const { return lens_->Current(); }
        iterator& operator++()
        {
            done_ = !lens_->MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.done_ == b.done_; }

    private:
        friend class Lens;
        iterator(Lens* lens, bool done) : lens_(lens), done_(done) {}
        Lens* lens_ = nullptr;
        bool done_ = true;
    };
    iterator begin() { return iterator(this, !MoveNext()); }
    iterator end() { return iterator(this, true); }

    OrderedDictionary<T1, T2> T2ByT1;
    OrderedDictionary<T2, T1> T1ByT2;

private:
    void TakeEnumerationState(const Lens& other)
    {
        started_ = other.started_;
        beforeFirst_ = other.beforeFirst_;
        version_ = other.version_;
        enumVersion_ = other.enumVersion_;
        position_ = T1ByT2.begin();
        if (started_)
            for (auto it = other.T1ByT2.begin(); it != other.T1ByT2.end() && it != other.position_; ++it) ++position_;
    }

    template <typename Map, typename K>
    static const typename Map::mapped_type& Lookup(const Map& map, const K& key)
    {
        auto it = map.find(key);
        if (it == map.end()) Detail::ThrowKeyNotFound();
        return it->second;
    }
    template <typename Map, typename K, typename V>
    static bool TryGet(const Map& map, const K& key, V& value)
    {
        auto it = map.find(key);
        if (it == map.end()) {
            value = V{};
            return false;
        }
        value = it->second;
        return true;
    }

    typename OrderedDictionary<T2, T1>::iterator position_;
    bool started_ = false;
    bool beforeFirst_ = false;
    std::uint64_t version_ = 0;
    std::uint64_t enumVersion_ = 0;
};

template <typename T>
class Lens<T, void> {
public:
    Lens() = default;
    Lens(std::initializer_list<std::pair<T, T>> items)
    {
        for (const auto& [a, b] : items) Add(a, b);
    }

    const T& operator[](const T& t) const
    {
        auto it = dict.find(t);
        if (it == dict.end()) Detail::ThrowKeyNotFound();
        return it->second;
    }

    // An item paired with itself is stored once. A key already present fails with
    // std::invalid_argument, adding nothing: half a pair would break the two-way lookup.
    void Add(const T& t1, const T& t2)
    {
        if (dict.contains(t1) || (!(t1 == t2) && dict.contains(t2))) Detail::ThrowDuplicateKey();
        dict.try_emplace(t1, t2);
        if (!(t1 == t2)) dict.try_emplace(t2, t1);
    }
    void Remove(const T& t)
    {
        auto it = dict.find(t);
        if (it == dict.end()) return;
        T partner = it->second;
        dict.erase(it);
        dict.erase(partner);
    }
    bool Contains(const T& t) const { return dict.contains(t); }
    std::size_t Count() const { return dict.size(); }

    // Each paired item once (both items of every pair), fresh on every enumeration.
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        const T& operator*() const { return it_->first; }
        iterator& operator++()
        {
            ++it_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator copy = *this;
            ++it_;
            return copy;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }

    private:
        friend class Lens;
        explicit iterator(typename OrderedDictionary<T, T>::const_iterator it) : it_(it) {}
        typename OrderedDictionary<T, T>::const_iterator it_;
    };
    iterator begin() const { return iterator(dict.begin()); }
    iterator end() const { return iterator(dict.end()); }

    OrderedDictionary<T, T> dict;
};

} // namespace HalvornTools
