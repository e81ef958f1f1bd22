/*
 * Turns described objects into JSON and overwrites existing objects from JSON, guided by their
 * type descriptions. Writing and reading are two recursive walks that switch on the type's kind
 * and share JsonFields, so both agree on which fields take part. Reading walks the tree twice,
 * first without an object to check it and then with the object to store the values. Failures
 * surface as exceptions carrying the path of the offending value, and the Try forms turn them into
 * false and a message.
 */
#include "platform/reflect/Json.h"

#include "platform/engine/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Reflect {

namespace {

using Json = nlohmann::ordered_json;

// Decides from the type alone whether a field takes part. A list is carried when its element is,
// but the element may not itself be a list, which is why the recursive call passes false. A list
// of records that contain lists still works, because the records' fields are judged afresh by
// JsonFields.
bool JsonCarries(const TypeDescription* type, bool allowList = true)
{
    if (type == nullptr) return false;
    switch (type->kind) {
    case Kind::Primitive:
    case Kind::Decimal:
    case Kind::String:
    case Kind::Enum: return true;
    case Kind::List: return allowList && JsonCarries(type->ElementType(), false);
    case Kind::Class: return type->IsSerializable() && !type->isAbstract;
    default: return type->IsStruct() && type->IsSerializable();
    }
}

// Goes through the shortest decimal text that identifies the float, so 0.1f is written as 0.1.
// Widening it directly would give the double 0.10000000149011612 and print all those digits.
double FloatForJson(float value)
{
    // std::to_chars writes no terminator, which strtod needs; the shortest form of a float leaves
    // ample room for it.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

// JSON has no literals for these values, so they travel as texts that NumberOf recognises when
// reading.
Json NonFinite(double value)
{
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

Json WriteValue(const TypeDescription& type, const void* address);

Json WriteObject(const TypeDescription& type, const void* instance)
{
    Json out = Json::object();
    for (const FieldDescription* field : JsonFields(type)) {
        // A field may be declared by a base type whose part of the object starts at another
        // address, so the instance is converted to the declaring type before the field's address
        // is taken. The const_cast only satisfies Upcast; the result is just read.
        void* owner = type.Upcast(const_cast<void*>(instance), *field->declaringType);
        out[field->name] = WriteValue(*field->DeclaredType(), field->Address(owner));
    }
    return out;
}

Json WritePrimitive(const Value& value)
{
    return std::visit(
        [](const auto& v) -> Json {
            using S = std::decay_t<decltype(v)>;
            // The bool and char16_t cases must come before the general one. A character is written
            // as its code number, so 'A' becomes 65, and ReadPrimitive expects that number back.
            // Values that are not primitives become null.
            if constexpr (std::is_same_v<S, bool>) return v;
            else if constexpr (std::is_same_v<S, float>) return std::isfinite(v) ? Json(FloatForJson(v)) : NonFinite(v);
            else if constexpr (std::is_same_v<S, double>) return std::isfinite(v) ? Json(v) : NonFinite(v);
            else if constexpr (std::is_same_v<S, char16_t>) return static_cast<std::uint32_t>(v);
            else if constexpr (detail::Primitive<S>) return v;
            else return nullptr;
        },
        value.storage());
}

Json WriteValue(const TypeDescription& type, const void* address)
{
    switch (type.kind) {
    case Kind::Primitive: return WritePrimitive(type.Box(address));
    // Written as text, since a JSON number read as a double could not keep all the digits or the
    // trailing zeros.
    case Kind::Decimal: return static_cast<const Decimal*>(address)->ToString();
    case Kind::String: return *static_cast<const std::string*>(address);
    case Kind::Enum: {
        const std::int64_t value = type.Box(address).AsEnumValue()->value;
        // Values are kept as 64-bit signed numbers; an unsigned 64-bit enum's upper half is
        // written as the unsigned number it is.
        const TypeDescription* underlying = type.EnumUnderlyingType();
        if (underlying != nullptr && underlying->fullName == "System.UInt64") return static_cast<std::uint64_t>(value);
        return value;
    }
    case Kind::List: {
        Json out = Json::array();
        const TypeDescription& element = *type.ElementType();
        std::size_t count = type.listOps.count(address);
        for (std::size_t i = 0; i < count; ++i) {
            // Some lists cannot give the address of an element; at then returns null and the
            // element is fetched as a boxed value instead. That path handles primitives only, as
            // does its counterpart in ReadValue.
            if (void* at = type.listOps.at(const_cast<void*>(address), i)) out.push_back(WriteValue(element, at));
            else out.push_back(WritePrimitive(type.listOps.get(&element, address, i)));
        }
        return out;
    }
    default: return WriteObject(type, address);
    }
}

const char* ShapeName(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "an unreadable value";
    }
}

// Never returns, so callers may use their optional right after the check that leads here. The path
// names the place in the tree, such as Root.items[2].size.
[[noreturn]] void Fail(const std::string& path, const std::string& expected, const Json& json)
{
    throw FormatError("JSON " + path + ": expected " + expected + ", got " + ShapeName(json));
}

// Accepts integers as well as floats, and the three texts NonFinite writes. Other texts give
// nullopt, even ones that look like numbers.
std::optional<double> NumberOf(const Json& json)
{
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const auto& s = json.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

// An integer JSON value within [min, max]; integral floats are accepted too.
template <class T>
std::optional<T> IntegerOf(const Json& json)
{
    // The library's is_number_integer is also true for unsigned numbers, so these must be handled
    // first; otherwise values above the int64 maximum would be read as signed.
    if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        auto v = json.get<std::int64_t>();
        // The sign is tested before the cast, because a negative number cast to unsigned would
        // turn into a huge one.
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        } else {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
        }
        return static_cast<T>(v);
    }
    if (json.is_number_float()) {
        double v = json.get<double>();
        // The upper bound is 2^digits, one above the maximum and exact as a double: for uint8_t,
        // 255.0 passes and 256.0 does not. Comparing with the int64 maximum as a double would not
        // do, as it rounds up to 2^63. NaN fails the trunc test and infinity the range test.
        if (std::trunc(v) != v || v < static_cast<double>(std::numeric_limits<T>::min()) ||
            v >= std::ldexp(1.0, std::numeric_limits<T>::digits))
            return std::nullopt;
        return static_cast<T>(v);
    }
    return std::nullopt;
}

// A number read for a float: one that rounds to a finite float is taken (the shortest digits
// of +-FLT_MAX, 3.4028235e+38, lie just above it as a double); one beyond that is refused.
std::optional<Value> FloatOf(double v)
{
    constexpr float kMax = std::numeric_limits<float>::max();
    // NaN and the infinities pass through here, before the range checks that would refuse
    // infinity.
    if (!std::isfinite(v)) return Value(static_cast<float>(v));
    // Halfway between FLT_MAX and 2^128 rounds to infinity; below it, to FLT_MAX.
    static const double kRoundsToMax = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // The midpoint itself counts as too large, since a tie there rounds to infinity.
    if (std::fabs(v) >= kRoundsToMax) return std::nullopt;
    // The values left between FLT_MAX and the midpoint are set to the limit explicitly, instead of
    // relying on a conversion from outside the float's finite range.
    if (std::fabs(v) > static_cast<double>(kMax)) return Value(v > 0 ? kMax : -kMax);
    return Value(static_cast<float>(v));
}

// Reads a primitive of the description's C++ type from JSON; nullopt when the shape is wrong.
std::optional<Value> ReadPrimitive(const TypeDescription& type, const Json& json)
{
    // The full name selects the C++ type, and the Value returned must hold exactly that type,
    // because callers hand it on to Unbox or to the list's set. A name not listed here yields
    // nullopt and so is reported as a wrong value.
    const std::string& n = type.fullName;
    if (n == "System.Boolean") return json.is_boolean() ? std::optional<Value>(json.get<bool>()) : std::nullopt;
    if (n == "System.Single") {
        auto v = NumberOf(json);
        if (!v) return std::nullopt;
        return FloatOf(*v);
    }
    if (n == "System.Double") {
        auto v = NumberOf(json);
        return v ? std::optional<Value>(*v) : std::nullopt;
    }
    auto wrap = [](auto v) { return v ? std::optional<Value>(*v) : std::nullopt; };
    if (n == "System.Byte") return wrap(IntegerOf<std::uint8_t>(json));
    if (n == "System.SByte") return wrap(IntegerOf<std::int8_t>(json));
    if (n == "System.Char") {
        auto v = IntegerOf<std::uint16_t>(json);
        return v ? std::optional<Value>(static_cast<char16_t>(*v)) : std::nullopt;
    }
    if (n == "System.Int16") return wrap(IntegerOf<std::int16_t>(json));
    if (n == "System.UInt16") return wrap(IntegerOf<std::uint16_t>(json));
    if (n == "System.Int32") return wrap(IntegerOf<std::int32_t>(json));
    if (n == "System.UInt32") return wrap(IntegerOf<std::uint32_t>(json));
    if (n == "System.Int64") return wrap(IntegerOf<std::int64_t>(json));
    if (n == "System.UInt64") return wrap(IntegerOf<std::uint64_t>(json));
    return std::nullopt;
}

// Fractions must come as text: a JSON float has already been rounded to binary, so it is refused
// rather than stored inexactly. Whole numbers are exact and are taken with scale 0.
std::optional<Decimal> ReadDecimal(const Json& json)
{
    if (json.is_string()) return Decimal::Parse(json.get_ref<const std::string&>());
    if (json.is_number_unsigned()) return Decimal::FromUInt64(json.get<std::uint64_t>());
    if (json.is_number_integer()) return Decimal::FromInt64(json.get<std::int64_t>());
    return std::nullopt;
}

// Accepts an entry's name or a number. A number only has to fit the underlying type; it is not
// compared with the declared entries.
std::optional<std::int64_t> ReadEnum(const TypeDescription& type, const Json& json)
{
    if (json.is_string()) {
        if (const auto* entry = type.FindEnumEntry(json.get_ref<const std::string&>())) return entry->value;
        return std::nullopt;
    }
    const TypeDescription* underlying = type.EnumUnderlyingType();
    if (underlying == nullptr) return IntegerOf<std::int64_t>(json);
    auto value = ReadPrimitive(*underlying, json);
    if (!value) return std::nullopt;
    return std::visit(
        [](const auto& v) -> std::optional<std::int64_t> {
            using S = std::decay_t<decltype(v)>;
            // An unsigned 64-bit value above the int64 maximum wraps to a negative one here, and
            // WriteValue casts it back: 18446744073709551615 is kept as -1.
            if constexpr (detail::Primitive<S> && !std::is_same_v<S, bool> && !std::is_floating_point_v<S>)
                return static_cast<std::int64_t>(v);
            else return std::nullopt;
        },
        value->storage());
}

// Deeper nesting than any settings object has can only come from a corrupt text.
constexpr int kMaxDepth = Engine::JsonText::kMaxDepth;

// One walk serves both the check (instance == nullptr: nothing is touched) and the change.
void ReadValue(const TypeDescription& type, const Json& json, void* address, const std::string& path, int depth);

// Only the keys of known fields are looked up. A field with no key keeps its current value, and
// keys that match no field are ignored.
void ReadObject(const TypeDescription& type, const Json& json, void* instance, const std::string& path, int depth)
{
    if (!json.is_object()) Fail(path, "an object for " + type.fullName, json);
    for (const FieldDescription* field : JsonFields(type)) {
        auto it = json.find(field->name);
        if (it == json.end()) continue;
        void* address = nullptr;
        // During the check there is no object to point into, so the address stays null and is
        // passed down as such.
        if (instance != nullptr) address = field->Address(type.Upcast(instance, *field->declaringType));
        ReadValue(*field->DeclaredType(), *it, address, path + "." + field->name, depth + 1);
    }
}

// Each case validates first and stores only when address is set. Any new check must also run with
// a null address, or the first pass will miss it and the second may fail with the object half
// changed.
void ReadValue(const TypeDescription& type, const Json& json, void* address, const std::string& path, int depth)
{
    // Each field and each list element adds one level. The test is needed here as well as in
    // Parse, because a tree may be handed in directly without having been parsed from text.
    if (depth > kMaxDepth) throw FormatError("JSON " + path + ": nested too deeply");
    switch (type.kind) {
    case Kind::Primitive: {
        auto value = ReadPrimitive(type, json);
        if (!value) Fail(path, std::string("a value of ") + type.fullName, json);
        if (address) type.Unbox(*value, address);
        return;
    }
    case Kind::Decimal: {
        auto value = ReadDecimal(json);
        if (!value) Fail(path, "a decimal text", json);
        if (address) *static_cast<Decimal*>(address) = *value;
        return;
    }
    case Kind::String: {
        // Null is accepted for a text and stored as an empty one.
        if (!json.is_string() && !json.is_null()) Fail(path, "a text", json);
        if (address) *static_cast<std::string*>(address) = json.is_null() ? std::string() : json.get<std::string>();
        return;
    }
    case Kind::Enum: {
        auto value = ReadEnum(type, json);
        if (!value) Fail(path, "a value of " + type.fullName, json);
        if (address) type.Unbox(EnumValue{&type, *value}, address);
        return;
    }
    case Kind::List: {
        if (!json.is_array()) Fail(path, "an array", json);
        const TypeDescription& element = *type.ElementType();
        if (address) {
            // Emptying the list first discards the old elements, so fields missing from the JSON
            // do not keep values from whatever stood at that index before.
            type.listOps.resize(address, 0);
            type.listOps.resize(address, json.size());
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            std::string itemPath = path + "[" + std::to_string(i) + "]";
            if (address == nullptr) {
                ReadValue(element, json[i], nullptr, itemPath, depth + 1);
            } else if (void* at = type.listOps.at(address, i)) {
                ReadValue(element, json[i], at, itemPath, depth + 1);
            } else {
                // With no address to write to, the element is read as a boxed primitive and stored
                // through set.
                auto value = ReadPrimitive(element, json[i]);
                if (!value) Fail(itemPath, "a value of " + element.fullName, json[i]);
                type.listOps.set(&element, address, i, *value);
            }
        }
        return;
    }
    default: ReadObject(type, json, address, path, depth); return;
    }
}

// Turns the parser's own exceptions into FormatError, so callers meet one error type for malformed
// text and for values of the wrong shape.
Json Parse(std::string_view text)
{
    try {
        return Engine::JsonText::Parse<Json>(text);
    } catch (const Engine::JsonText::TooDeep& e) {
        throw FormatError(std::string("JSON cannot be read: ") + e.what());
    } catch (const Json::parse_error& e) {
        throw FormatError(std::string("JSON cannot be read: ") + e.what());
    }
}

} // namespace

// Fields come in the order of AllInstanceFields, which is also the order of the keys written.
// Non-public fields join only with SerializeFieldAttribute. Changing a condition here changes both
// what is written and what is read back.
std::vector<const FieldDescription*> JsonFields(const TypeDescription& type)
{
    std::vector<const FieldDescription*> out;
    for (const FieldDescription* field : type.AllInstanceFields()) {
        if (field->NotSerialized() || field->isInitOnly || field->holdsReference || field->isNullable) continue;
        if (!field->IsPublic() && !field->HasAttribute<SerializeFieldAttribute>()) continue;
        if (!JsonCarries(field->DeclaredType())) continue;
        out.push_back(field);
    }
    return out;
}

nlohmann::ordered_json ToJsonTree(const void* instance, const TypeDescription& type) { return WriteValue(type, instance); }

std::string ToJson(const void* instance, const TypeDescription& type)
{
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 become the
    // replacement character; the library's default would throw on them.
    return ToJsonTree(instance, type).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(const Value& object)
{
    const TypeDescription* type = object.Description();
    void* address = object.Address();
    if (type == nullptr || address == nullptr) throw InvalidOperationError("ToJson needs a record or an object, got " + object.TypeName());
    return ToJson(address, *type);
}

void FromJsonOverwrite(void* instance, const TypeDescription& type, std::string_view json)
{
    if (instance == nullptr) throw NullReferenceError("FromJsonOverwrite: no object to overwrite");
    FromJsonTreeOverwrite(instance, type, Parse(json));
}

void FromJsonTreeOverwrite(void* instance, const TypeDescription& type, const nlohmann::ordered_json& tree)
{
    if (instance == nullptr) throw NullReferenceError("FromJsonOverwrite: no object to overwrite");
    // ReadValue alone would accept an array for a list type or a number for a primitive; this
    // limits the top level to an object for every type.
    if (!tree.is_object()) Fail(type.name, "an object for " + type.fullName, tree);
    ReadValue(type, tree, nullptr, type.name, 0); // check everything first, so a failure changes nothing
    ReadValue(type, tree, instance, type.name, 0);
}

void FromJsonOverwrite(Value& object, std::string_view json)
{
    const TypeDescription* type = object.Description();
    void* address = object.Address();
    if (type == nullptr || address == nullptr)
        throw InvalidOperationError("FromJsonOverwrite needs a record or an object, got " + object.TypeName());
    FromJsonOverwrite(address, *type, json);
}

namespace {

// Runs read, answering false and its message instead of throwing.
template <class Read>
bool Try(Read read, std::string* error)
{
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

} // namespace

bool TryFromJsonOverwrite(void* instance, const TypeDescription& type, std::string_view json, std::string* error)
{
    // A null instance is also answered with false, as the exception for it is thrown inside the
    // call.
    return Try([&] { FromJsonOverwrite(instance, type, json); }, error);
}

bool TryFromJsonTreeOverwrite(void* instance, const TypeDescription& type, const nlohmann::ordered_json& tree,
                              std::string* error)
{
    return Try([&] { FromJsonTreeOverwrite(instance, type, tree); }, error);
}

} // namespace Reflect
