/*
 * Builds, stores, prints and compares the record of one enum. CreateFromType keeps the value names
 * but drops their numbers, so afterwards a name's rank shows only in its position. Write and Read
 * must handle the name and the list in the same sequence. SameAs, GetDiffs, Equals and GetHashCode
 * disregard the order of the values, and of these only Equals and GetHashCode look at the full
 * name.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/EnumMetaData.h"

#include "HalvornTools/Reflection/SerializationUtils.h"
#include "HalvornTools/Utils/UtilsHash.h"
#include "platform/reflect/TypeDescription.h"

#include <algorithm>

namespace HalvornTools::ECSGame::DataMigration {

EnumMetaData EnumMetaData::CreateFromType(const Reflect::TypeDescription& enumType)
{
    std::vector<Reflect::TypeDescription::EnumEntry> entries = enumType.enumValues;
    // Stable, so names that share a number stay in the order the description lists them.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    EnumMetaData meta;
    meta.fullName = enumType.fullName;
    for (const auto& entry : entries) meta.values.push_back(entry.name);
    return meta;
}

void EnumMetaData::Write(Reflect::BinaryWriter& bw) const
{
    bw.WriteString(fullName);
    SerializationUtils::WriteList(values, bw, [&](const std::string& value) { bw.WriteString(value); });
}

void EnumMetaData::Read(Reflect::BinaryReader& br)
{
    fullName = br.ReadString();
    SerializationUtils::ReadList(values, br, [&] { return br.ReadString(); });
}

std::string EnumMetaData::PrintValues() const
{
    if (values.empty()) return "NoItems";
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += values[i];
    }
    return text;
}

std::string EnumMetaData::ToString() const { return fullName + " (values:" + PrintValues() + ")"; }

bool EnumMetaData::SameAs(const EnumMetaData& other) const
{
    if (values.size() != other.values.size()) return false;
    // With equal sizes one direction is enough as long as names do not repeat: {A, B} against {B,
    // C} fails at C.
    return std::all_of(other.values.begin(), other.values.end(), [&](const std::string& value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    });
}

void EnumMetaData::GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                            std::vector<std::string>& addedValues, std::vector<std::string>& removedValues)
{
    auto lacks = [](const std::vector<std::string>& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) == list.end();
    };
    // Results of an earlier call are dropped first. Old {A, B} and new {B, C} give added {C} and
    // removed {A}.
    addedValues.clear();
    removedValues.clear();
    for (const auto& value : newEnum.values)
        if (lacks(oldEnum.values, value)) addedValues.push_back(value);
    for (const auto& value : oldEnum.values)
        if (lacks(newEnum.values, value)) removedValues.push_back(value);
}

std::int32_t EnumMetaData::GetHashCode() const
{
    std::vector<std::string> sorted = values;
    // Hashes a sorted copy because Equals ignores order, and equal objects must have equal hashes.
    std::sort(sorted.begin(), sorted.end());
    const std::int64_t listHash = Utils::ToHash(sorted, [](const std::string& value) { return Utils::ToHash(value); });
    return static_cast<std::int32_t>(Utils::ToHash(listHash, Utils::ToHash(fullName)));
}

bool EnumMetaData::Equals(const EnumMetaData& other) const
{
    // The cheap comparisons come first, so the two lists are copied and sorted only when they
    // could match.
    if (fullName != other.fullName || values.size() != other.values.size()) return false;
    std::vector<std::string> mine = values, theirs = other.values;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

} // namespace HalvornTools::ECSGame::DataMigration
