#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedValue.h"
#include "platform/reflect/Binary.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Reflect {
class Registry;
class TypeDescription;
class FieldDescription;
} // namespace Reflect

namespace HalvornTools::ECSGame::DataMigration {

// The eight primitives a saved field may have, in the codec's order.
enum class PrimitiveKind : std::uint8_t { Boolean, Byte, Char, Decimal, Double, Single, Int32, Int64 };

// Which types take part in the world save, and the codec of its primitive values.
//
// The primitive codec is the same for every build. The saved types are read from a registry of
// type descriptions once: every own component record and buffer element type, the records
// marked serializable that their fields use (found over as many passes as nesting needs) and
// the enums that any registered record's fields use.
class WorldMetaDataUtils {
public:
    // Primitive codec.
    // "System.Boolean", "System.Byte", "System.Char", "System.Decimal", "System.Double",
    // "System.Single", "System.Int32", "System.Int64".
    static const std::vector<std::string>& AllowedPrimitiveTypeNames();
    static bool PrimitiveTypeIsAllowed(std::string_view typeFullName);
    static std::optional<PrimitiveKind> PrimitiveKindOf(std::string_view typeFullName);
    static const std::string& PrimitiveTypeName(PrimitiveKind kind);
    // The description of that primitive in a registry; nullptr for any other name.
    static const Reflect::TypeDescription* GetPrimitiveType(std::string_view typeFullName,
                                                           const Reflect::Registry& registry);
    // Written by the value's own primitive type; a value that is none, a text or a map throws
    // Reflect::InvalidCastError.
    static void WritePrimitive(Reflect::BinaryWriter& bw, const UnversionedValue& value);
    // Written as `kind`; a value of another kind throws Reflect::InvalidCastError. Inline: the
    // save codec writes every primitive through here.
    static void WritePrimitive(Reflect::BinaryWriter& bw, PrimitiveKind kind, const UnversionedValue& value)
    {
        switch (kind) {
        case PrimitiveKind::Boolean: return bw.WriteBoolean(Expect<bool>(value, kind));
        case PrimitiveKind::Byte: return bw.WriteByte(Expect<std::uint8_t>(value, kind));
        case PrimitiveKind::Char: return bw.WriteChar(Expect<char16_t>(value, kind));
        case PrimitiveKind::Decimal: return bw.WriteDecimal(Expect<Reflect::Decimal>(value, kind));
        case PrimitiveKind::Double: return bw.WriteDouble(Expect<double>(value, kind));
        case PrimitiveKind::Single: return bw.WriteSingle(Expect<float>(value, kind));
        case PrimitiveKind::Int32: return bw.WriteInt32(Expect<std::int32_t>(value, kind));
        case PrimitiveKind::Int64: return bw.WriteInt64(Expect<std::int64_t>(value, kind));
        }
    }
    // An unknown type name throws Reflect::FormatError.
    static UnversionedValue ReadPrimitive(Reflect::BinaryReader& br, std::string_view typeFullName);
    static UnversionedValue ReadPrimitive(Reflect::BinaryReader& br, PrimitiveKind kind);
    // The same, stored into a value in place (the reader's hot path, inline).
    static void ReadPrimitive(Reflect::BinaryReader& br, PrimitiveKind kind, UnversionedValue& into)
    {
        auto& storage = into.storage();
        switch (kind) {
        case PrimitiveKind::Boolean: storage.emplace<bool>(br.ReadBoolean()); return;
        case PrimitiveKind::Byte: storage.emplace<std::uint8_t>(br.ReadByte()); return;
        case PrimitiveKind::Char: storage.emplace<char16_t>(br.ReadChar()); return;
        case PrimitiveKind::Decimal: storage.emplace<Reflect::Decimal>(br.ReadDecimal()); return;
        case PrimitiveKind::Double: storage.emplace<double>(br.ReadDouble()); return;
        case PrimitiveKind::Single: storage.emplace<float>(br.ReadSingle()); return;
        case PrimitiveKind::Int32: storage.emplace<std::int32_t>(br.ReadInt32()); return;
        case PrimitiveKind::Int64: storage.emplace<std::int64_t>(br.ReadInt64()); return;
        }
        ThrowUnknownPrimitive();
    }
    // The value of a primitive kept in memory at address (a char as its UTF-16 unit).
    static UnversionedValue PrimitiveAt(PrimitiveKind kind, const void* address);
    // The all-zero value of a primitive.
    static UnversionedValue DefaultPrimitive(PrimitiveKind kind);
    // Bytes a value of that primitive takes at least.
    static std::size_t MinimumBytes(PrimitiveKind kind);

    // Saved types of a registry.
    explicit WorldMetaDataUtils(const Reflect::Registry& registry);
    // The saved types of the global registry are found once, on first use, and kept; those of
    // any other registry are found anew on each call.
    static std::shared_ptr<const WorldMetaDataUtils> Of(const Reflect::Registry& registry);
    static const WorldMetaDataUtils& Current();

    const Reflect::Registry& registry() const { return *registry_; }

    std::vector<const Reflect::TypeDescription*> componentTypes;
    std::vector<const Reflect::TypeDescription*> bufferItemTypes;
    std::vector<const Reflect::TypeDescription*> serializedStructs;
    std::vector<const Reflect::TypeDescription*> allStructTypes;
    std::vector<const Reflect::TypeDescription*> enumTypes;

    bool IsComponentType(const Reflect::TypeDescription* type) const;
    bool IsBufferItemType(const Reflect::TypeDescription* type) const;
    bool IsRegisteredStruct(const Reflect::TypeDescription* type) const;
    bool IsRegisteredEnum(const Reflect::TypeDescription* type) const;
    // The codec primitive a described type of this registry is, if it is one.
    std::optional<PrimitiveKind> PrimitiveKindOfType(const Reflect::TypeDescription* type) const;

    // Every instance field, public or not, in declaration order.
    static std::vector<const Reflect::FieldDescription*> GetFieldsToSerialize(const Reflect::TypeDescription& type);
    // The same for a registered record, looked up once when the registry is built.
    const std::vector<const Reflect::FieldDescription*>& FieldsOf(const Reflect::TypeDescription& type) const;
    // The full name a field's declared type is saved under.
    static std::string FieldTypeFullName(const Reflect::FieldDescription& field);

    // Checks every registered component and buffer element type; one line per problem is
    // appended to builder when given.
    bool IsCurrentMetaValid(std::string* builder) const;
    // Whether a type may be the type of a saved field.
    bool TypeAllowed(const Reflect::TypeDescription* type, std::string* builder) const;
    // Whether a type may be a saved record type.
    bool SerializedStructDataTypeAllowed(const Reflect::TypeDescription* type, std::string* builder) const;

private:
    template <class T> static const T& Expect(const UnversionedValue& value, PrimitiveKind kind)
    {
        if (const T* v = value.GetIf<T>()) [[likely]]
            return *v;
        ThrowNotOfKind(value, kind);
    }
    [[noreturn]] static void ThrowNotOfKind(const UnversionedValue& value, PrimitiveKind kind);
    [[noreturn]] static void ThrowUnknownPrimitive();

    bool Referenced(const Reflect::TypeDescription* candidate) const;

    const Reflect::Registry* registry_;
    std::unordered_set<const Reflect::TypeDescription*> components_, buffers_, structs_, enums_;
    std::unordered_map<const Reflect::TypeDescription*, std::vector<const Reflect::FieldDescription*>> fields_;
    std::unordered_map<const Reflect::TypeDescription*, PrimitiveKind> primitives_;
};

} // namespace HalvornTools::ECSGame::DataMigration
