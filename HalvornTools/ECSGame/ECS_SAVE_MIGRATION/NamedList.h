#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// Values under distinct names, in the order they were added. An entity holds a handful of
// saved types, so a list walked by name beats a hash map here.
template <class T>
class NamedList {
public:
    using Entry = std::pair<std::string, T>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    void clear() { entries_.clear(); }

    T* Find(std::string_view name)
    {
        for (auto& entry : entries_)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }
    const T* Find(std::string_view name) const { return const_cast<NamedList*>(this)->Find(name); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Replaces the value of an existing name in place, else appends.
    T& Set(std::string name, T value)
    {
        if (T* existing = Find(name)) return *existing = std::move(value);
        entries_.emplace_back(std::move(name), std::move(value));
        return entries_.back().second;
    }
    // Appends without looking for the name (readers that checked it is new).
    T& Append(const std::string& name)
    {
        Entry& entry = entries_.emplace_back();
        entry.first = name;
        return entry.second;
    }
    void Reserve(std::size_t count) { entries_.reserve(count); }
    bool Remove(std::string_view name)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first != name) continue;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    friend bool operator==(const NamedList& a, const NamedList& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace HalvornTools::ECSGame::DataMigration
