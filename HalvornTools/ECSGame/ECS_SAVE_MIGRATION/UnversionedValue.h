#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SameText.h"
#include "platform/reflect/Decimal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

class FieldMap;

// A nested field map held by value: copies are deep, so editing a copy never changes the
// original world.
class FieldMapBox {
public:
    FieldMapBox();
    explicit FieldMapBox(FieldMap map);
    FieldMapBox(const FieldMapBox& other);
    FieldMapBox(FieldMapBox&&) noexcept = default;
    FieldMapBox& operator=(const FieldMapBox& other);
    FieldMapBox& operator=(FieldMapBox&&) noexcept = default;
    ~FieldMapBox();

    FieldMap& get() { return *map_; }
    const FieldMap& get() const { return *map_; }

private:
    std::unique_ptr<FieldMap> map_;
};

// One saved value, keyed by names only: none, one of the eight primitives of the save codec,
// a text (the value name of an enum field) or a nested field map.
class UnversionedValue {
public:
    using Storage = std::variant<std::monostate, bool, std::uint8_t, char16_t, Reflect::Decimal, double, float,
                                 std::int32_t, std::int64_t, std::string, FieldMapBox>;

    UnversionedValue() = default;
    UnversionedValue(bool v) : storage_(v) {}
    UnversionedValue(std::uint8_t v) : storage_(v) {}
    UnversionedValue(char16_t v) : storage_(v) {}
    UnversionedValue(Reflect::Decimal v) : storage_(v) {}
    UnversionedValue(double v) : storage_(v) {}
    UnversionedValue(float v) : storage_(v) {}
    UnversionedValue(std::int32_t v) : storage_(v) {}
    UnversionedValue(std::int64_t v) : storage_(v) {}
    UnversionedValue(std::string v) : storage_(std::move(v)) {}
    UnversionedValue(const char* v) : storage_(std::string(v)) {}
    UnversionedValue(FieldMap map);

    bool IsNone() const { return std::holds_alternative<std::monostate>(storage_); }
    bool IsText() const { return std::holds_alternative<std::string>(storage_); }
    bool IsFieldMap() const { return std::holds_alternative<FieldMapBox>(storage_); }
    bool IsPrimitive() const { return !IsNone() && !IsText() && !IsFieldMap(); }

    template <class T> T* GetIf() { return std::get_if<T>(&storage_); }
    template <class T> const T* GetIf() const { return std::get_if<T>(&storage_); }
    FieldMap* AsFieldMap();
    const FieldMap* AsFieldMap() const;
    const std::string* AsText() const { return GetIf<std::string>(); }

    const Storage& storage() const { return storage_; }
    Storage& storage() { return storage_; }

    // The codec's full name of a primitive ("System.Int32"), "System.String" for a text,
    // "FieldMap" for a map and "null" for none.
    std::string TypeName() const;
    // As the class library prints values: "True", "12", "1.5", the text itself; a field map
    // prints as the debug print of the converter does at depth 0.
    std::string ToString() const;

    friend bool operator==(const UnversionedValue& a, const UnversionedValue& b);

private:
    Storage storage_;
};

// Field name to value, in the order the fields were added. Records have a handful of fields,
// so lookups walk the list.
class FieldMap {
public:
    struct Entry {
        std::string name;
        UnversionedValue value;
    };

    FieldMap() = default;
    FieldMap(std::initializer_list<Entry> entries);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    UnversionedValue* Find(std::string_view name);
    const UnversionedValue* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Replaces the value of an existing name in place, else appends.
    void Set(std::string name, UnversionedValue value);
    // The position of name, looking first at position hint (where a map in layout order
    // holds it), then at every entry; size() when absent.
    std::size_t IndexOf(std::string_view name, std::size_t hint) const
    {
        if (hint < entries_.size() && SameText(entries_[hint].name, name)) return hint;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (SameText(entries_[i].name, name)) return i;
        return entries_.size();
    }
    const UnversionedValue& ValueAt(std::size_t index) const { return entries_[index].value; }
    // Appends without looking for the name (readers that build a map of distinct names).
    void Append(std::string name, UnversionedValue value) { entries_.push_back({std::move(name), std::move(value)}); }
    // The same, handing back the new value (none) to be filled in place.
    UnversionedValue& Append(const std::string& name)
    {
        Entry& entry = entries_.emplace_back();
        entry.name = name;
        return entry.value;
    }
    void Reserve(std::size_t count) { entries_.reserve(count); }

    friend bool operator==(const FieldMap& a, const FieldMap& b);

private:
    std::vector<Entry> entries_;
};

// The converter's debug print: a map as "{", one "name:value" line per field joined by ",\n"
// and "}", indented two spaces per depth; an empty map as "{ }"; other values as their text.
std::string DebugText(const FieldMap& map, int depth);
std::string DebugText(const UnversionedValue& value, int depth);

} // namespace HalvornTools::ECSGame::DataMigration
