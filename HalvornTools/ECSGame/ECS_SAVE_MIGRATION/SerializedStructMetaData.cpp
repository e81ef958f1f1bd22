/*
 * Builds a record type's layout from a type description or a file, writes it back, looks up field
 * types in it and compares it. The stored field order is never changed here, because Write emits
 * the fields in that order. Equals and GetHashCode work on sorted copies instead, so both ignore
 * the order and agree with each other.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SerializedStructMetaData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "HalvornTools/Reflection/SerializationUtils.h"
#include "HalvornTools/Utils/UtilsHash.h"
#include "platform/engine/Log.h"
#include "platform/reflect/TypeDescription.h"

#include <algorithm>
#include <tuple>

namespace HalvornTools::ECSGame::DataMigration {

namespace {
std::vector<SerializedStructMetaData::Field> SortedFields(const std::vector<SerializedStructMetaData::Field>& fields)
{
    auto sorted = fields;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        // The type breaks ties between equal names, so two lists holding the same pairs end up in
        // the same sequence.
        return std::tie(a.name, a.typeFullName) < std::tie(b.name, b.typeFullName);
    });
    return sorted;
}
} // namespace

SerializedStructMetaData SerializedStructMetaData::CreateFromType(const Reflect::TypeDescription& type)
{
    SerializedStructMetaData meta;
    meta.fullName = type.fullName;
    // Both members of Field are strings, so the order inside the braces matters: type name first,
    // then field name.
    for (const auto* field : WorldMetaDataUtils::GetFieldsToSerialize(type))
        meta.fields.push_back({WorldMetaDataUtils::FieldTypeFullName(*field), field->name});
    return meta;
}

void SerializedStructMetaData::Write(Reflect::BinaryWriter& bw) const
{
    bw.WriteString(fullName);
    SerializationUtils::WriteList(fields, bw, [&](const Field& field) {
        bw.WriteString(field.typeFullName);
        bw.WriteString(field.name);
    });
}

void SerializedStructMetaData::Read(Reflect::BinaryReader& br)
{
    fullName = br.ReadString();
    SerializationUtils::ReadList(fields, br, [&] {
        // The two strings must be taken in the order Write puts them, as nothing written here
        // tells one from the other.
        Field field;
        field.typeFullName = br.ReadString();
        field.name = br.ReadString();
        return field;
    });
}

std::string SerializedStructMetaData::GetFieldTypeFullName(std::string_view fieldName, bool logErrors) const
{
    for (const auto& field : fields)
        if (field.name == fieldName) return field.typeFullName;
    if (logErrors)
        Engine::Debug::LogError("cant find field " + std::string(fieldName) + " type, it does not exist in " + fullName);
    return {};
}

std::string SerializedStructMetaData::ToString() const
{
    std::string list;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) list += ", ";
        list += fields[i].typeFullName + " " + fields[i].name;
    }
    return fullName + " (fields:" + (fields.empty() ? std::string("NoItems") : list) + ")";
}

std::int32_t SerializedStructMetaData::GetHashCode() const
{
    // Sorting first gives equal layouts equal hashes: fields (int a, int b) and (int b, int a)
    // hash alike.
    const std::int64_t listHash = Utils::ToHash(SortedFields(fields), [](const Field& field) {
        return Utils::ToHash(Utils::ToHash(field.name), Utils::ToHash(field.typeFullName));
    });
    // The narrowing keeps the low 32 bits, so different layouts can share a hash and only Equals
    // decides.
    return static_cast<std::int32_t>(Utils::ToHash(listHash, Utils::ToHash(fullName)));
}

bool SerializedStructMetaData::Equals(const SerializedStructMetaData& other) const
{
    // The cheap checks come first and spare the sorted copies. Repeats count: a, a, b does not
    // equal a, b, b.
    return fullName == other.fullName && fields.size() == other.fields.size() &&
           SortedFields(fields) == SortedFields(other.fields);
}

} // namespace HalvornTools::ECSGame::DataMigration
