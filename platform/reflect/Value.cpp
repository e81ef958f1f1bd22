/*
 * Implements the operations of a boxed value that depend on which alternative its variant holds:
 * naming its type, turning it into text, reaching its payload and comparing it. The visitors
 * branch at compile time on the stored type. Enums, records and object references carry a pointer
 * to their TypeDescription, and names come from there; the other alternatives are named without
 * one.
 */
#include "platform/reflect/Value.h"

#include "platform/reflect/NumberText.h"
#include "platform/reflect/TypeDescription.h"

namespace Reflect {

namespace {

std::string Utf8OfUnit(char16_t unit)
{
    // A lone UTF-16 unit cannot express a surrogate pair, so either half becomes U+FFFD. No unit
    // exceeds 0xFFFF, so three bytes are enough: 0x20AC becomes E2 82 AC.
    char32_t c = (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFD : unit;
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

} // namespace

// Gives nullptr for null, primitives, decimals and texts, which store no type pointer.
const TypeDescription* Value::Description() const
{
    if (auto e = AsEnumValue()) return e->type;
    if (auto r = AsRecord()) return r->type;
    if (auto o = AsObject()) return o->type;
    return nullptr;
}

std::string Value::TypeName() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>) return "null";
            else if constexpr (std::is_same_v<S, Decimal>) return "System.Decimal";
            else if constexpr (std::is_same_v<S, std::string>) return "System.String";
            else if constexpr (std::is_same_v<S, EnumValue> || std::is_same_v<S, RecordValue> || std::is_same_v<S, ObjectRef>)
                return v.type ? v.type->fullName : "?";
            else return detail::PrimitiveName<S>();
        },
        storage_);
}

std::string Value::ToString() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>) return "";
            else if constexpr (std::is_same_v<S, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<S, char16_t>) return Utf8OfUnit(v);
            else if constexpr (std::is_same_v<S, float>) return FormatSingle(v);
            else if constexpr (std::is_same_v<S, double>) return FormatDouble(v);
            else if constexpr (std::is_same_v<S, Decimal>) return v.ToString();
            else if constexpr (std::is_same_v<S, std::string>) return v;
            else if constexpr (std::is_same_v<S, EnumValue>) {
                // A number without a declared entry, or an enum without a type, prints in decimal.
                if (const auto* entry = v.type ? v.type->FindEnumEntry(v.value) : nullptr) return entry->name;
                return std::to_string(v.value);
            } else if constexpr (std::is_same_v<S, RecordValue> || std::is_same_v<S, ObjectRef>)
                return v.type ? v.type->fullName : "?";
            else return std::to_string(v);
        },
        storage_);
}

// The const_cast lets callers change a boxed record in place through the result. Alternatives
// other than records and object references give nullptr.
void* Value::Address() const
{
    if (auto r = AsRecord()) return const_cast<std::byte*>(r->bytes.data());
    if (auto o = AsObject()) return o->ptr.get();
    return nullptr;
}

bool operator==(const Value& a, const Value& b)
{
    // Must come first: std::get below throws if b holds another alternative. It also means no
    // widening, so an int 1 and a double 1.0 are unequal.
    if (a.storage_.index() != b.storage_.index()) return false;
    return std::visit(
        [&](const auto& x) -> bool {
            using S = std::decay_t<decltype(x)>;
            const S& y = std::get<S>(b.storage_);
            if constexpr (std::is_same_v<S, std::monostate>) return true;
            else if constexpr (std::is_same_v<S, EnumValue>) return x.type == y.type && x.value == y.value;
            else if constexpr (std::is_same_v<S, RecordValue>) return x.type == y.type && x.bytes == y.bytes;
            else if constexpr (std::is_same_v<S, ObjectRef>) return x.ptr.get() == y.ptr.get();
            else return x == y;
        },
        a.storage_);
}

} // namespace Reflect
