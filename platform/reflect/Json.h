#pragma once

// JSON of described objects, as the engine's JSON serializer of components writes it: one
// object per record or class, keyed by field name in declaration order (base class fields
// first). Written fields: instance fields that are public or carry SerializeFieldAttribute,
// are not NonSerialized, not const, hold no reference, and whose type is a primitive,
// decimal (as text), text, enum (its number), a serializable record or class, or a list of
// those. Floats are written with their shortest digits.

#include "platform/reflect/Registry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Reflect {

// The fields a JSON text of `type` carries, in their order.
std::vector<const FieldDescription*> JsonFields(const TypeDescription& type);

// `instance` points at an object (or record bytes) described by `type`. Keys keep field order.
nlohmann::ordered_json ToJsonTree(const void* instance, const TypeDescription& type);
std::string ToJson(const void* instance, const TypeDescription& type);
// A boxed record or object reference.
std::string ToJson(const Value& object);

// Overwrites the fields that the JSON object names, recursively into nested records, and
// replaces named lists whole; fields it does not name, and names the type lacks, are left
// alone. Malformed JSON, nesting deeper than 64 levels (refused while parsing) or a value of
// the wrong shape fails with FormatError naming the field, and then nothing at all has changed.
void FromJsonOverwrite(void* instance, const TypeDescription& type, std::string_view json);
void FromJsonOverwrite(Value& object, std::string_view json);
// A tree parsed already (nesting no deeper than the reader's limit of 64 levels).
void FromJsonTreeOverwrite(void* instance, const TypeDescription& type, const nlohmann::ordered_json& tree);
// As above, returning false and the message instead of throwing.
bool TryFromJsonOverwrite(void* instance, const TypeDescription& type, std::string_view json,
                          std::string* error = nullptr);
bool TryFromJsonTreeOverwrite(void* instance, const TypeDescription& type, const nlohmann::ordered_json& tree,
                              std::string* error = nullptr);

template <class T>
std::string ToJson(const T& object, const Registry& registry = Registry::Global())
{
    if constexpr (std::is_polymorphic_v<T>) return ToJson(registry.Ref(const_cast<T&>(object)));
    else return ToJson(&object, registry.Get<T>());
}

template <class T>
void FromJsonOverwrite(T& object, std::string_view json, const Registry& registry = Registry::Global())
{
    if constexpr (std::is_polymorphic_v<T>) {
        Value ref = registry.Ref(object);
        FromJsonOverwrite(ref, json);
    } else {
        FromJsonOverwrite(&object, registry.Get<T>(), json);
    }
}

} // namespace Reflect
