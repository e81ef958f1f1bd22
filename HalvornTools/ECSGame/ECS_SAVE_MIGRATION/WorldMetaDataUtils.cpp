#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include "platform/reflect/Errors.h"
#include "platform/reflect/Registry.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace HalvornTools::ECSGame::DataMigration {

using Reflect::TypeDescription;

namespace {

const std::array<PrimitiveKind, 8> kKinds = {PrimitiveKind::Boolean, PrimitiveKind::Byte,   PrimitiveKind::Char,
                                             PrimitiveKind::Decimal, PrimitiveKind::Double, PrimitiveKind::Single,
                                             PrimitiveKind::Int32,   PrimitiveKind::Int64};

bool Contains(const std::vector<const TypeDescription*>& list, const TypeDescription* type)
{
    return type != nullptr && std::find(list.begin(), list.end(), type) != list.end();
}

std::string NotAllowedLine(const std::string& shortName)
{
    std::string primitives;
    for (PrimitiveKind kind : kKinds) {
        if (!primitives.empty()) primitives += ", ";
        primitives += WorldMetaDataUtils::PrimitiveTypeName(kind).substr(std::string("System.").size());
    }
    return "type " + shortName + " is not serialized struct, enum or one of " + primitives;
}

} // namespace

const std::vector<std::string>& WorldMetaDataUtils::AllowedPrimitiveTypeNames()
{
    static const std::vector<std::string> names = {"System.Boolean", "System.Byte",   "System.Char",
                                                   "System.Decimal", "System.Double", "System.Single",
                                                   "System.Int32",   "System.Int64"};
    return names;
}

bool WorldMetaDataUtils::PrimitiveTypeIsAllowed(std::string_view typeFullName)
{
    return PrimitiveKindOf(typeFullName).has_value();
}

std::optional<PrimitiveKind> WorldMetaDataUtils::PrimitiveKindOf(std::string_view typeFullName)
{
    const auto& names = AllowedPrimitiveTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == typeFullName) return kKinds[i];
    return std::nullopt;
}

const std::string& WorldMetaDataUtils::PrimitiveTypeName(PrimitiveKind kind)
{
    return AllowedPrimitiveTypeNames()[static_cast<std::size_t>(kind)];
}

const TypeDescription* WorldMetaDataUtils::GetPrimitiveType(std::string_view typeFullName,
                                                            const Reflect::Registry& registry)
{
    if (!PrimitiveTypeIsAllowed(typeFullName)) return nullptr;
    return registry.FindByFullName(typeFullName);
}

void WorldMetaDataUtils::WritePrimitive(Reflect::BinaryWriter& bw, const UnversionedValue& value)
{
    std::optional<PrimitiveKind> kind = PrimitiveKindOf(value.TypeName());
    if (!kind) throw Reflect::InvalidCastError("a value of " + value.TypeName() + " is not a saved primitive");
    WritePrimitive(bw, *kind, value);
}

void WorldMetaDataUtils::ThrowNotOfKind(const UnversionedValue& value, PrimitiveKind kind)
{
    throw Reflect::InvalidCastError("a value of " + value.TypeName() + " cannot be saved as " + PrimitiveTypeName(kind));
}

void WorldMetaDataUtils::ThrowUnknownPrimitive() { throw Reflect::FormatError("unknown primitive"); }

UnversionedValue WorldMetaDataUtils::ReadPrimitive(Reflect::BinaryReader& br, std::string_view typeFullName)
{
    std::optional<PrimitiveKind> kind = PrimitiveKindOf(typeFullName);
    if (!kind) throw Reflect::FormatError("type " + std::string(typeFullName) + " is not a saved primitive");
    return ReadPrimitive(br, *kind);
}

UnversionedValue WorldMetaDataUtils::ReadPrimitive(Reflect::BinaryReader& br, PrimitiveKind kind)
{
    UnversionedValue value;
    ReadPrimitive(br, kind, value);
    return value;
}

namespace {
template <class T> UnversionedValue Get(const void* address)
{
    T v;
    std::memcpy(&v, address, sizeof(T));
    return v;
}
} // namespace

UnversionedValue WorldMetaDataUtils::PrimitiveAt(PrimitiveKind kind, const void* address)
{
    switch (kind) {
    case PrimitiveKind::Boolean: return Get<bool>(address);
    case PrimitiveKind::Byte: return Get<std::uint8_t>(address);
    case PrimitiveKind::Char: return Get<char16_t>(address);
    case PrimitiveKind::Decimal: return Get<Reflect::Decimal>(address);
    case PrimitiveKind::Double: return Get<double>(address);
    case PrimitiveKind::Single: return Get<float>(address);
    case PrimitiveKind::Int32: return Get<std::int32_t>(address);
    case PrimitiveKind::Int64: return Get<std::int64_t>(address);
    }
    return {};
}

UnversionedValue WorldMetaDataUtils::DefaultPrimitive(PrimitiveKind kind)
{
    switch (kind) {
    case PrimitiveKind::Boolean: return false;
    case PrimitiveKind::Byte: return std::uint8_t{0};
    case PrimitiveKind::Char: return char16_t{0};
    case PrimitiveKind::Decimal: return Reflect::Decimal();
    case PrimitiveKind::Double: return 0.0;
    case PrimitiveKind::Single: return 0.0f;
    case PrimitiveKind::Int32: return std::int32_t{0};
    case PrimitiveKind::Int64: return std::int64_t{0};
    }
    return {};
}

std::size_t WorldMetaDataUtils::MinimumBytes(PrimitiveKind kind)
{
    switch (kind) {
    case PrimitiveKind::Boolean:
    case PrimitiveKind::Byte:
    case PrimitiveKind::Char: return 1;
    case PrimitiveKind::Decimal: return 16;
    case PrimitiveKind::Double:
    case PrimitiveKind::Int64: return 8;
    case PrimitiveKind::Single:
    case PrimitiveKind::Int32: return 4;
    }
    return 1;
}

WorldMetaDataUtils::WorldMetaDataUtils(const Reflect::Registry& registry) : registry_(&registry)
{
    const auto& own = registry.OwnModule().Types();
    for (const TypeDescription* type : own)
        if (type->kind == Reflect::Kind::ComponentRecord) componentTypes.push_back(type);
    allStructTypes = componentTypes;
    for (const TypeDescription* type : own)
        if (type->kind == Reflect::Kind::BufferElement) bufferItemTypes.push_back(type);
    allStructTypes.insert(allStructTypes.end(), bufferItemTypes.begin(), bufferItemTypes.end());

    std::vector<const TypeDescription*> candidates;
    for (const TypeDescription* type : own)
        if (type->IsStruct() && type->IsSerializable() && !Contains(allStructTypes, type)) candidates.push_back(type);
    while (!candidates.empty()) {
        bool moved = false;
        for (std::size_t i = candidates.size(); i-- > 0;) {
            if (!Referenced(candidates[i])) continue;
            serializedStructs.push_back(candidates[i]);
            allStructTypes.push_back(candidates[i]);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            moved = true;
        }
        if (!moved) break;
    }

    for (const TypeDescription* type : own)
        if (type->IsEnum() && Referenced(type)) enumTypes.push_back(type);

    components_.insert(componentTypes.begin(), componentTypes.end());
    buffers_.insert(bufferItemTypes.begin(), bufferItemTypes.end());
    structs_.insert(allStructTypes.begin(), allStructTypes.end());
    enums_.insert(enumTypes.begin(), enumTypes.end());
    for (const TypeDescription* type : allStructTypes) fields_.emplace(type, GetFieldsToSerialize(*type));
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (const TypeDescription* type = registry.FindByFullName(AllowedPrimitiveTypeNames()[i])) primitives_.emplace(type, kKinds[i]);
}

std::optional<PrimitiveKind> WorldMetaDataUtils::PrimitiveKindOfType(const TypeDescription* type) const
{
    auto it = primitives_.find(type);
    if (it == primitives_.end()) return std::nullopt;
    return it->second;
}

const std::vector<const Reflect::FieldDescription*>& WorldMetaDataUtils::FieldsOf(const TypeDescription& type) const
{
    auto it = fields_.find(&type);
    if (it == fields_.end()) throw Reflect::InvalidOperationError(type.fullName + " is not a saved record");
    return it->second;
}

bool WorldMetaDataUtils::Referenced(const TypeDescription* candidate) const
{
    for (const TypeDescription* record : allStructTypes)
        for (const auto* field : GetFieldsToSerialize(*record))
            if (field->DeclaredType() == candidate && !field->holdsReference && !field->isNullable) return true;
    return false;
}

std::shared_ptr<const WorldMetaDataUtils> WorldMetaDataUtils::Of(const Reflect::Registry& registry)
{
    if (&registry == &Reflect::Registry::Global()) {
        static const std::shared_ptr<const WorldMetaDataUtils> global =
            std::make_shared<WorldMetaDataUtils>(Reflect::Registry::Global());
        return global;
    }
    return std::make_shared<WorldMetaDataUtils>(registry);
}

const WorldMetaDataUtils& WorldMetaDataUtils::Current() { return *Of(Reflect::Registry::Global()); }

bool WorldMetaDataUtils::IsComponentType(const TypeDescription* type) const { return components_.count(type) > 0; }
bool WorldMetaDataUtils::IsBufferItemType(const TypeDescription* type) const { return buffers_.count(type) > 0; }
bool WorldMetaDataUtils::IsRegisteredStruct(const TypeDescription* type) const { return structs_.count(type) > 0; }
bool WorldMetaDataUtils::IsRegisteredEnum(const TypeDescription* type) const { return enums_.count(type) > 0; }

std::vector<const Reflect::FieldDescription*> WorldMetaDataUtils::GetFieldsToSerialize(const TypeDescription& type)
{
    std::vector<const Reflect::FieldDescription*> fields;
    for (const auto* field : type.AllInstanceFields())
        if (!field->isStatic) fields.push_back(field);
    return fields;
}

std::string WorldMetaDataUtils::FieldTypeFullName(const Reflect::FieldDescription& field)
{
    const TypeDescription* declared = field.DeclaredType();
    if (declared == nullptr) return Reflect::detail::CppTypeName(field.declared.cppType);
    if (field.holdsReference) return declared->fullName + "&";
    if (field.isNullable) return "System.Nullable`1[" + declared->fullName + "]";
    return declared->fullName;
}

bool WorldMetaDataUtils::IsCurrentMetaValid(std::string* builder) const
{
    bool valid = true;
    for (const TypeDescription* type : componentTypes) valid = TypeAllowed(type, builder) && valid;
    for (const TypeDescription* type : bufferItemTypes) valid = SerializedStructDataTypeAllowed(type, builder) && valid;
    return valid;
}

bool WorldMetaDataUtils::TypeAllowed(const TypeDescription* type, std::string* builder) const
{
    auto append = [&](const std::string& line) {
        if (builder) *builder += line + "\n";
    };
    if (type != nullptr && (type->IsPrimitive() || type->IsDecimal()) && PrimitiveTypeIsAllowed(type->fullName))
        return true;
    bool result = true;
    if (type != nullptr && type->IsNested() && type->access != Reflect::Access::Public) {
        append("type " + type->fullName + " is not public and nested, migration cant access it");
        result = false;
    }
    if (type != nullptr && type->IsEnum()) return result;
    if (type != nullptr && type->IsStruct()) return SerializedStructDataTypeAllowed(type, builder) && result;
    append(NotAllowedLine(type ? type->name : std::string("?")));
    return false;
}

bool WorldMetaDataUtils::SerializedStructDataTypeAllowed(const TypeDescription* type, std::string* builder) const
{
    auto append = [&](const std::string& line) {
        if (builder) *builder += line + "\n";
    };
    if (type == nullptr) {
        append("? should be struct");
        return false;
    }
    bool result = true;
    if (!type->IsStruct()) {
        append(type->name + " should be struct");
        result = false;
    }
    if (!IsRegisteredStruct(type)) {
        append("struct " + type->name + " not found in executing assembly");
        result = false;
    }
    if (type->kind != Reflect::Kind::ComponentRecord && type->kind != Reflect::Kind::BufferElement &&
        !type->IsSerializable()) {
        append("struct " + type->name + " should be ComponentRecord or BufferElement or [Serializable]");
        result = false;
    }
    for (const auto* field : GetFieldsToSerialize(*type)) {
        const TypeDescription* declared = field->holdsReference || field->isNullable ? nullptr : field->DeclaredType();
        if (declared == nullptr) {
            std::string name = field->DeclaredType() ? field->DeclaredType()->name : FieldTypeFullName(*field);
            append(NotAllowedLine(name));
            return false;
        }
        if (!TypeAllowed(declared, builder)) return false;
    }
    return result;
}

} // namespace HalvornTools::ECSGame::DataMigration
