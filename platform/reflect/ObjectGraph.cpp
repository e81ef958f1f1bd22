/*
 * Writes a described value to bytes and reads it back by walking its type description recursively.
 * Encode puts down a header and then calls WriteValue; Decode checks the same header through a
 * Decoder, whose ReadValue fills an object of the requested type. Both directions take their field
 * list from GraphFields and share the depth limit and CheckWritable, so a change to one side has
 * to be mirrored in the other. Failures travel as exceptions inside, and Decode turns them into an
 * error text.
 */
#include "platform/reflect/ObjectGraph.h"

#include "platform/reflect/Binary.h"

namespace Reflect::ObjectGraph {

namespace {

// ReadHeader compares these bytes and the version for equality, so data with another version
// number is refused, not converted.
constexpr std::uint8_t kMagic[] = {'R', 'X', 'O', 'G'};
constexpr std::uint8_t kVersion = 1;
// The root value has depth 0, so depth 64 is still accepted and depth 65 throws, when writing and
// when reading alike.
constexpr int kMaxDepth = 64;

// The order of this list is part of the format: the reader expects fields in exactly this
// sequence. Const fields are left out, so the decoder never has to store into one.
std::vector<const FieldDescription*> GraphFields(const TypeDescription& type)
{
    std::vector<const FieldDescription*> out;
    for (const FieldDescription* field : type.AllInstanceFields())
        if (!field->NotSerialized() && !field->isInitOnly) out.push_back(field);
    return out;
}

// Runs for each nested value in both directions. The serializable mark is asked of structs and
// classes; primitives, enums, text and lists pass without it.
void CheckWritable(const TypeDescription& type)
{
    if ((type.IsStruct() || type.kind == Kind::Class) && !type.IsSerializable())
        throw ReflectError("Type " + type.fullName + " is not marked as serializable.");
    if (type.kind == Kind::Interface || type.kind == Kind::Void || type.isGenericDefinition)
        throw ReflectError("Type " + type.fullName + " cannot be written.");
}

void WriteValue(BinaryWriter& w, const TypeDescription& type, const void* address, int depth);

void WritePrimitive(BinaryWriter& w, const Value& v)
{
    std::visit(
        [&](const auto& x) {
            using S = std::decay_t<decltype(x)>;
            // The exact type held by the Value decides the width on the wire, and it has to match
            // what ReadPrimitive reads for the type's full name. A char16_t goes out as two bytes.
            // The last branch throws at run time, because the visitor is instantiated for every
            // alternative, including those that are not primitives.
            if constexpr (std::is_same_v<S, bool>) w.WriteBoolean(x);
            else if constexpr (std::is_same_v<S, std::int8_t>) w.WriteSByte(x);
            else if constexpr (std::is_same_v<S, std::uint8_t>) w.WriteByte(x);
            else if constexpr (std::is_same_v<S, char16_t>) w.WriteUInt16(x);
            else if constexpr (std::is_same_v<S, std::int16_t>) w.WriteInt16(x);
            else if constexpr (std::is_same_v<S, std::uint16_t>) w.WriteUInt16(x);
            else if constexpr (std::is_same_v<S, std::int32_t>) w.WriteInt32(x);
            else if constexpr (std::is_same_v<S, std::uint32_t>) w.WriteUInt32(x);
            else if constexpr (std::is_same_v<S, std::int64_t>) w.WriteInt64(x);
            else if constexpr (std::is_same_v<S, std::uint64_t>) w.WriteUInt64(x);
            else if constexpr (std::is_same_v<S, float>) w.WriteSingle(x);
            else if constexpr (std::is_same_v<S, double>) w.WriteDouble(x);
            else throw ReflectError("not a primitive: " + v.TypeName());
        },
        v.storage());
}

void WriteValue(BinaryWriter& w, const TypeDescription& type, const void* address, int depth)
{
    if (depth > kMaxDepth) throw ReflectError("object graph nested too deeply");
    CheckWritable(type);
    switch (type.kind) {
    case Kind::Primitive: WritePrimitive(w, type.Box(address)); return;
    case Kind::Decimal: w.WriteDecimal(*static_cast<const Decimal*>(address)); return;
    case Kind::String: w.WriteString(*static_cast<const std::string*>(address)); return;
    // An enum takes eight bytes whatever its underlying type, so the reader has to check the range
    // before it stores the number.
    case Kind::Enum: w.WriteInt64(type.Box(address).AsEnumValue()->value); return;
    case Kind::List: {
        const TypeDescription* element = type.ElementType();
        if (element == nullptr) throw ReflectError("list element type of " + type.fullName + " is not described");
        std::size_t count = type.listOps.count(address);
        w.Write7BitEncodedInt(static_cast<std::int32_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            // A list without addressable items, such as std::vector<bool>, returns nullptr here,
            // and its item travels as a boxed primitive instead.
            if (void* at = type.listOps.at(const_cast<void*>(address), i)) WriteValue(w, *element, at, depth + 1);
            else WritePrimitive(w, type.listOps.get(element, address, i));
        }
        return;
    }
    default: break;
    }
    auto fields = GraphFields(type);
    w.Write7BitEncodedInt(static_cast<std::int32_t>(fields.size()));
    for (const FieldDescription* field : fields) {
        const TypeDescription* declared = field->DeclaredType();
        if (declared == nullptr) throw ReflectError("type of field " + field->name + " of " + type.fullName + " is not described");
        // Refusing references keeps the walk a plain tree of values, with no shared objects or
        // cycles to track.
        if (field->holdsReference || field->isNullable)
            throw ReflectError("field " + field->name + " of " + type.fullName + " holds a reference; only values are written");
        // Name and declared type go before each value so that the reader notices a renamed,
        // reordered or retyped field instead of misreading its bytes.
        w.WriteString(field->name);
        w.WriteString(declared->fullName);
        // A field of a base class is reached through a pointer to that base, which may lie at
        // another address than the whole object. The const_cast serves the void* signature; the
        // value is read, not changed.
        void* owner = type.Upcast(const_cast<void*>(address), *field->declaringType);
        WriteValue(w, *declared, field->Address(owner), depth + 1);
    }
}

// Holds the read position. ReadHeader has to run once before ReadValue is called for the root.
// ReadValue stores straight into the target, so a failure halfway leaves that target partly
// filled, and Decode then drops it.
class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : r_(bytes) {}

    void ReadHeader(const TypeDescription& expected)
    {
        // Testing Remaining first makes input shorter than the magic fail with this message.
        for (std::uint8_t m : kMagic)
            if (r_.Remaining() == 0 || r_.ReadByte() != m) throw FormatError("not an encoded object graph");
        if (r_.ReadByte() != kVersion) throw FormatError("unknown object graph format version");
        std::string root = r_.ReadString();
        // The name in the bytes is compared, never used to look up a type, so the input cannot
        // choose what gets created.
        if (root != expected.fullName)
            throw FormatError("the text holds a " + root + ", not the requested " + expected.fullName);
    }

    // The address must point at a live object of this type: text and lists are assigned to, not
    // constructed.
    void ReadValue(const TypeDescription& type, void* address, int depth)
    {
        if (depth > kMaxDepth) throw FormatError("object graph nested too deeply");
        CheckWritable(type);
        switch (type.kind) {
        case Kind::Primitive: type.Unbox(ReadPrimitive(type), address); return;
        case Kind::Decimal: *static_cast<Decimal*>(address) = r_.ReadDecimal(); return;
        case Kind::String: *static_cast<std::string*>(address) = r_.ReadString(); return;
        case Kind::Enum: {
            std::int64_t value = r_.ReadInt64();
            // Checked before the number is narrowed into the enum's storage: 300 for an enum over
            // System.Byte is refused here.
            if (!FitsUnderlying(type, value)) throw FormatError("value " + std::to_string(value) + " out of range for " + type.fullName);
            type.Unbox(EnumValue{&type, value}, address);
            return;
        }
        case Kind::List: {
            const TypeDescription* element = type.ElementType();
            if (element == nullptr) throw FormatError("list element type of " + type.fullName + " is not described");
            std::int32_t count = r_.Read7BitEncodedInt();
            // Every item takes at least one byte, so a count beyond the bytes left is corrupt.
            if (count < 0 || static_cast<std::size_t>(count) > r_.Remaining())
                throw FormatError("list count " + std::to_string(count) + " exceeds the bytes left");
            // The list grows as items arrive: a count is only a claim, and items may be far
            // larger in memory than the one byte each that the check above guarantees.
            type.listOps.resize(address, 0);
            for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
                // Ten Int32 items claimed with 12 bytes left pass the count check above, but after
                // three items nothing remains and the read stops here.
                if (r_.Remaining() == 0) throw FormatError("list ends after " + std::to_string(i) + " of " +
                                                           std::to_string(count) + " items");
                // Growing may move the items already stored, so the item's address is fetched
                // again after each resize.
                type.listOps.resize(address, i + 1);
                if (void* at = type.listOps.at(address, i)) ReadValue(*element, at, depth + 1);
                else type.listOps.set(element, address, i, ReadPrimitive(*element));
            }
            return;
        }
        default: break;
        }
        auto fields = GraphFields(type);
        std::int32_t count = r_.Read7BitEncodedInt();
        // The count must match exactly, so bytes written before a field was added or removed are
        // refused.
        if (count < 0 || static_cast<std::size_t>(count) != fields.size())
            throw FormatError(type.fullName + " has " + std::to_string(fields.size()) + " fields, the text " +
                              std::to_string(count));
        for (const FieldDescription* field : fields) {
            const TypeDescription* declared = field->DeclaredType();
            std::string name = r_.ReadString();
            std::string typeName = r_.ReadString();
            if (name != field->name) throw FormatError("expected field " + field->name + " of " + type.fullName + ", found " + name);
            // A null declared type is tested first because the last comparison dereferences it.
            if (declared == nullptr || field->holdsReference || field->isNullable || typeName != declared->fullName)
                throw FormatError("field " + field->name + " of " + type.fullName + " is a " +
                                  (declared ? declared->fullName : std::string("?")) + ", the text holds a " + typeName);
            void* owner = type.Upcast(address, *field->declaringType);
            ReadValue(*declared, field->Address(owner), depth + 1);
        }
    }

    std::size_t Remaining() const { return r_.Remaining(); }

private:
    // Tells whether an enum number fits its underlying type. The 64-bit types accept any number,
    // since the int64 on the wire already carries all their bits, and so does an enum whose
    // underlying type is not described.
    static bool FitsUnderlying(const TypeDescription& type, std::int64_t value)
    {
        const TypeDescription* u = type.EnumUnderlyingType();
        if (u == nullptr) return true;
        const std::string& n = u->fullName;
        auto in = [&](std::int64_t lo, std::int64_t hi) { return value >= lo && value <= hi; };
        if (n == "System.Byte") return in(0, 0xFF);
        if (n == "System.SByte") return in(-128, 127);
        if (n == "System.Int16") return in(-32768, 32767);
        if (n == "System.UInt16") return in(0, 0xFFFF);
        if (n == "System.Int32") return in(INT32_MIN, INT32_MAX);
        if (n == "System.UInt32") return in(0, 0xFFFFFFFFll);
        return true;
    }

    // Picks the reader by full name, as the bytes themselves carry no tag for a primitive.
    Value ReadPrimitive(const TypeDescription& type)
    {
        const std::string& n = type.fullName;
        if (n == "System.Boolean") {
            std::uint8_t b = r_.ReadByte();
            // Only 0 and 1 are accepted, the two values a boolean can have.
            if (b > 1) throw FormatError("invalid boolean byte");
            return Value(b == 1);
        }
        if (n == "System.Byte") return Value(r_.ReadByte());
        if (n == "System.SByte") return Value(r_.ReadSByte());
        if (n == "System.Char") return Value(static_cast<char16_t>(r_.ReadUInt16()));
        if (n == "System.Int16") return Value(r_.ReadInt16());
        if (n == "System.UInt16") return Value(r_.ReadUInt16());
        if (n == "System.Int32") return Value(r_.ReadInt32());
        if (n == "System.UInt32") return Value(r_.ReadUInt32());
        if (n == "System.Int64") return Value(r_.ReadInt64());
        if (n == "System.UInt64") return Value(r_.ReadUInt64());
        if (n == "System.Single") return Value(r_.ReadSingle());
        if (n == "System.Double") return Value(r_.ReadDouble());
        throw FormatError("unknown primitive " + n);
    }

    BinaryReader r_;
};

} // namespace

std::vector<std::uint8_t> Encode(const void* instance, const TypeDescription& type)
{
    BinaryWriter w;
    for (std::uint8_t m : kMagic) w.WriteByte(m);
    w.WriteByte(kVersion);
    w.WriteString(type.fullName);
    WriteValue(w, type, instance, 0);
    return w.TakeBytes();
}

// Finds an address for the boxed value and passes it to the overload above. Records and objects
// already have one, text and decimals are encoded where the Value keeps them, and the remaining
// kinds go through a temporary buffer.
std::vector<std::uint8_t> Encode(const Value& value, const Registry& registry)
{
    const TypeDescription* type = registry.DescriptionOf(value);
    if (type == nullptr) throw ReflectError("a null value cannot be written");
    if (void* address = value.Address()) return Encode(address, *type);
    // A boxed primitive, decimal, text or enum: unbox it into a temporary of its own type.
    if (auto e = value.AsEnumValue()) {
        alignas(std::max_align_t) unsigned char buffer[16] = {};
        type->Unbox(*e, buffer);
        return Encode(buffer, *type);
    }
    if (auto s = value.GetIf<std::string>()) return Encode(s, *type);
    if (auto d = value.GetIf<Decimal>()) return Encode(d, *type);
    // Sixteen zeroed bytes at maximum alignment hold any of the primitives, the widest of which
    // takes eight.
    alignas(std::max_align_t) unsigned char buffer[16] = {};
    type->Unbox(value, buffer);
    return Encode(buffer, *type);
}

DecodeResult Decode(std::span<const std::uint8_t> bytes, const TypeDescription& expected)
{
    DecodeResult result;
    try {
        Decoder decoder(bytes);
        decoder.ReadHeader(expected);
        Value value;
        switch (expected.kind) {
        case Kind::String: {
            // ReadValue assigns to a std::string, so a constructed one is needed; the raw buffer
            // used for the other simple kinds would not do.
            std::string text;
            decoder.ReadValue(expected, &text, 0);
            value = Value(std::move(text));
            break;
        }
        case Kind::Primitive:
        case Kind::Decimal:
        case Kind::Enum: {
            alignas(std::max_align_t) unsigned char buffer[16] = {};
            decoder.ReadValue(expected, buffer, 0);
            // The buffer ends with this block, so the result has to be a copy and not a reference
            // to it.
            value = expected.BoxCopy(buffer);
            break;
        }
        default:
            // Comes before CreateInstance so that the constructor of a type that may not be read
            // is not run.
            CheckWritable(expected);
            value = expected.CreateInstance();
            decoder.ReadValue(expected, value.Address(), 0);
            break;
        }
        // Leftover bytes mean that the data and the type disagree, even though each field was
        // read.
        if (decoder.Remaining() != 0) throw FormatError(std::to_string(decoder.Remaining()) + " bytes left after the object graph");
        result.value = std::move(value);
    } catch (const std::exception& e) {
        result.value = Value();
        result.error = e.what();
        // Ok() tests for an empty error, so a failure without a message would otherwise pass as
        // success.
        if (result.error.empty()) result.error = "object graph cannot be read";
    }
    return result;
}

} // namespace Reflect::ObjectGraph
