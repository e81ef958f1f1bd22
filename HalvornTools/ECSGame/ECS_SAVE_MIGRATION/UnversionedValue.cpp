/*
 * Implements the values that named entities are made of, their deep copies, comparison and text
 * forms. UnversionedValue and FieldMap contain each other, with FieldMapBox breaking the cycle
 * through a pointer, so copying, comparing and printing all recurse through nested maps. Lookups
 * and Set work by name, while equality of maps also depends on the order of their entries.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedValue.h"

#include "platform/reflect/Value.h"

#include <cstring>

namespace HalvornTools::ECSGame::DataMigration {

namespace {

// A negative depth counts as 0; depth 3 gives six spaces.
std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth < 0 ? 0 : depth) * 2, ' '); }

std::string MapText(const FieldMap& map, int depth);

std::string ValueText(const UnversionedValue& value, int depth)
{
    // Maps are caught here because ToString would restart them at depth 0 and lose the indent.
    if (const FieldMap* map = value.AsFieldMap()) return MapText(*map, depth);
    return value.ToString();
}

std::string MapText(const FieldMap& map, int depth)
{
    const std::string indent = Indent(depth);
    if (map.empty()) return indent + "{ }";
    std::string text = indent + "{\n";
    bool first = true;
    for (const auto& entry : map) {
        if (!first) text += ",\n";
        first = false;
        // Fields share the indent of their braces, and a nested map puts its own indent after the
        // colon: at depth 0, a map m holding b = 2 prints as "m:  {", "  b:2", "  }".
        text += indent + entry.name + ":" + ValueText(entry.value, depth + 1);
    }
    return text + "\n" + indent + "}";
}

} // namespace

std::string DebugText(const UnversionedValue& value, int depth) { return ValueText(value, depth); }
std::string DebugText(const FieldMap& map, int depth) { return MapText(map, depth); }

// Each constructor defined here allocates a map, so get() can dereference. A box that was moved
// from holds null and needs a new value before get() or a copy is used on it.
FieldMapBox::FieldMapBox() : map_(std::make_unique<FieldMap>()) {}
FieldMapBox::FieldMapBox(FieldMap map) : map_(std::make_unique<FieldMap>(std::move(map))) {}
FieldMapBox::FieldMapBox(const FieldMapBox& other) : map_(std::make_unique<FieldMap>(*other.map_)) {}
FieldMapBox& FieldMapBox::operator=(const FieldMapBox& other)
{
    // The copy is complete before the old map is released, so a failed copy keeps the old value,
    // and other may even lie inside the map being replaced.
    if (this != &other) map_ = std::make_unique<FieldMap>(*other.map_);
    return *this;
}
// Defined here because unique_ptr needs the complete FieldMap to delete it, and the header
// declares the box before that type.
FieldMapBox::~FieldMapBox() = default;

UnversionedValue::UnversionedValue(FieldMap map) : storage_(FieldMapBox(std::move(map))) {}

FieldMap* UnversionedValue::AsFieldMap()
{
    auto* box = std::get_if<FieldMapBox>(&storage_);
    return box ? &box->get() : nullptr;
}

const FieldMap* UnversionedValue::AsFieldMap() const
{
    auto* box = std::get_if<FieldMapBox>(&storage_);
    return box ? &box->get() : nullptr;
}

std::string UnversionedValue::TypeName() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, std::string>) return "System.String";
            else if constexpr (std::is_same_v<T, FieldMapBox>) return "FieldMap";
            else if constexpr (std::is_same_v<T, Reflect::Decimal>) return "System.Decimal";
            else return Reflect::Value(v).TypeName();
        },
        storage_);
}

std::string UnversionedValue::ToString() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, FieldMapBox>) return MapText(v.get(), 0);
            else return Reflect::Value(v).ToString();
        },
        storage_);
}

bool operator==(const UnversionedValue& a, const UnversionedValue& b)
{
    // Values of different kinds are never equal, so an int32 1 differs from an int64 1. This also
    // guarantees that std::get below finds the same type on both sides.
    if (a.storage_.index() != b.storage_.index()) return false;
    return std::visit(
        [&](const auto& left) -> bool {
            using T = std::decay_t<decltype(left)>;
            const T& right = std::get<T>(b.storage_);
            // Floating-point values compare by their bits: a NaN equals the same NaN, while 0.0
            // and -0.0 differ. Decimals compare part by part, so two encodings of one number count
            // as different.
            if constexpr (std::is_same_v<T, std::monostate>) return true;
            else if constexpr (std::is_same_v<T, FieldMapBox>) return left.get() == right.get();
            else if constexpr (std::is_same_v<T, Reflect::Decimal>)
                return left.lo == right.lo && left.mid == right.mid && left.hi == right.hi && left.flags == right.flags;
            else if constexpr (std::is_floating_point_v<T>) return std::memcmp(&left, &right, sizeof(T)) == 0;
            else return left == right;
        },
        a.storage_);
}

FieldMap::FieldMap(std::initializer_list<Entry> entries)
{
    // Going through Set keeps names distinct: a=1, b=2, a=3 becomes a=3, b=2.
    for (const auto& entry : entries) Set(entry.name, entry.value);
}

UnversionedValue* FieldMap::Find(std::string_view name)
{
    for (auto& entry : entries_)
        if (SameText(entry.name, name)) return &entry.value;
    return nullptr;
}

const UnversionedValue* FieldMap::Find(std::string_view name) const
{
    // Casting const away is harmless, as the other overload only searches and the result is const
    // again.
    return const_cast<FieldMap*>(this)->Find(name);
}

void FieldMap::Set(std::string name, UnversionedValue value)
{
    // The name is moved only when appending; a replaced entry keeps its stored name and position.
    if (UnversionedValue* existing = Find(name)) *existing = std::move(value);
    else entries_.push_back({std::move(name), std::move(value)});
}

bool operator==(const FieldMap& a, const FieldMap& b)
{
    if (a.size() != b.size()) return false;
    // Entries are compared by position, so a=1, b=2 does not equal b=2, a=1.
    for (std::size_t i = 0; i < a.entries_.size(); ++i)
        if (a.entries_[i].name != b.entries_[i].name || !(a.entries_[i].value == b.entries_[i].value)) return false;
    return true;
}

} // namespace HalvornTools::ECSGame::DataMigration
