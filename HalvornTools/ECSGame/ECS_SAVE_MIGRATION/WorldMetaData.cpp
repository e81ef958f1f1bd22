/*
 * Builds, stores, looks up, compares and prints the record of which types a world save holds and
 * how each is laid out. The registry fills the four lists for the running build, while a decode
 * fills them from text, so both sides end up in the same form and can be compared. The version
 * travels apart from the lists: the pair goes first, then the lists in one fixed order that
 * writing and reading share. Equality and hash go through sorted views of the lists, whereas the
 * layout check compares them by position.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "HalvornTools/Reflection/SerializationUtils.h"
#include "HalvornTools/Utils/UtilsHash.h"
#include "platform/engine/Format.h"

#include <algorithm>
#include <set>

namespace HalvornTools::ECSGame::DataMigration {

namespace {

// A linear scan in which the first match wins if a name occurs twice. The result points into the
// list, so it dangles once that vector is changed or destroyed.
template <class T> const T* FindByName(const std::vector<T>& list, std::string_view fullName)
{
    for (const T& entry : list)
        if (entry.fullName == fullName) return &entry;
    return nullptr;
}

// Sorts pointers rather than entries, which leaves the list in its saved order; the list must
// outlive the result. Entries that share a full name are ordered by their hash, so duplicates with
// different hashes also come out the same whatever order they were listed in.
template <class T> std::vector<const T*> SortedByName(const std::vector<T>& list)
{
    std::vector<const T*> sorted;
    for (const T& entry : list) sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) {
        if (a->fullName != b->fullName) return a->fullName < b->fullName;
        return a->GetHashCode() < b->GetHashCode();
    });
    return sorted;
}

template <class T> std::int64_t ListHash(const std::vector<T>& list)
{
    return Utils::ToHash(SortedByName(list), [](const T* entry) { return static_cast<std::int64_t>(entry->GetHashCode()); });
}

template <class T> bool SameEntries(const std::vector<T>& a, const std::vector<T>& b)
{
    // The loop below indexes the right side by the left side's size, so unequal sizes have to
    // leave here.
    if (a.size() != b.size()) return false;
    auto left = SortedByName(a), right = SortedByName(b);
    for (std::size_t i = 0; i < left.size(); ++i)
        if (!left[i]->Equals(*right[i])) return false;
    return true;
}

// Line breaks go between entries and one follows the last, so an empty list gives its heading with
// a count of 0 and then a blank line.
template <class T> void AppendList(std::string& text, const char* heading, const std::vector<T>& list)
{
    text += Engine::Format("\t{0} {1}\n", list.size(), heading);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += "\n";
        text += "\t\t" + list[i].ToString();
    }
    text += "\n";
}

// The text after the k-th "." from the end (the first when k is 0 or 1), or the whole name
// when it has fewer; then without dots and with "_" for "+".
std::string ToShort(const std::string& fullName, int k)
{
    const int wanted = std::max(k, 1);
    int dots = 0;
    std::size_t start = 0;
    for (std::size_t i = fullName.size(); i-- > 0;) {
        // Counts dots backwards: for "A.B.C+D" and k = 2 the second dot from the end is the one
        // after "A", so the result is "BC_D". When the wanted dot is not found, start stays 0 and
        // the whole name is used.
        if (fullName[i] == '.' && ++dots == wanted) {
            start = i + 1;
            break;
        }
    }
    std::string result;
    for (std::size_t i = start; i < fullName.size(); ++i) {
        if (fullName[i] == '.') continue;
        result += fullName[i] == '+' ? '_' : fullName[i];
    }
    return result;
}

int DotCount(const std::string& name) { return static_cast<int>(std::count(name.begin(), name.end(), '.')); }

} // namespace

// Entries keep the registry's order within each list. SameLayouts depends on that order, so
// reordering the registry makes its answer false even when no type has changed.
WorldMetaData WorldMetaData::CreateCurrent(const WorldMetaDataUtils& registry, std::int32_t version)
{
    WorldMetaData meta;
    meta.version = version;
    for (const auto* type : registry.componentTypes) meta.components.push_back(SerializedStructMetaData::CreateFromType(*type));
    for (const auto* type : registry.serializedStructs)
        meta.serializedStructs.push_back(SerializedStructMetaData::CreateFromType(*type));
    for (const auto* type : registry.bufferItemTypes) meta.buffers.push_back(SerializedStructMetaData::CreateFromType(*type));
    for (const auto* type : registry.enumTypes) meta.enums.push_back(EnumMetaData::CreateFromType(*type));
    return meta;
}

bool WorldMetaData::SameLayouts(const WorldMetaData& other) const
{
    auto same = [](const std::vector<SerializedStructMetaData>& a, const std::vector<SerializedStructMetaData>& b) {
        // The form of std::equal with both end iterators answers false for lists of different
        // length instead of reading past the shorter one.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.fullName == y.fullName && x.fields == y.fields;
        });
    };
    return same(components, other.components) && same(serializedStructs, other.serializedStructs) &&
           same(buffers, other.buffers) &&
           std::equal(enums.begin(), enums.end(), other.enums.begin(), other.enums.end(),
                      [](const EnumMetaData& x, const EnumMetaData& y) { return x.fullName == y.fullName && x.values == y.values; });
}

void WorldMetaData::WriteVersion(Reflect::BinaryWriter& bw) const
{
    bw.WriteInt32(version);
    bw.WriteInt32(version);
}

std::int32_t WorldMetaData::ReadVersion(Reflect::BinaryReader& br)
{
    const std::int32_t first = br.ReadInt32();
    const std::int32_t check = br.ReadInt32();
    // Both words are consumed even when they differ, so the reader stands at the first list either
    // way: 7, 7 gives 7, and 7, 8 gives -1.
    return first == check ? first : -1;
}

// Leaves the version out; a caller that needs it calls WriteVersion first, as EncodeToString does.
// The first three lists have the same entry type, so a change of order here without the same
// change in Read would put layouts into the wrong list with no type error.
void WorldMetaData::Write(Reflect::BinaryWriter& bw) const
{
    SerializationUtils::WriteList(components, bw);
    SerializationUtils::WriteList(serializedStructs, bw);
    SerializationUtils::WriteList(buffers, bw);
    SerializationUtils::WriteList(enums, bw);
}

// Leaves the version member as it was, so the caller must have taken the version pair off the
// reader already and set it.
void WorldMetaData::Read(Reflect::BinaryReader& br)
{
    SerializationUtils::ReadList(components, br);
    SerializationUtils::ReadList(serializedStructs, br);
    SerializationUtils::ReadList(buffers, br);
    SerializationUtils::ReadList(enums, br);
}

const SerializedStructMetaData* WorldMetaData::GetComponentMeta(std::string_view fullName) const
{
    return FindByName(components, fullName);
}
const SerializedStructMetaData* WorldMetaData::GetBufferMeta(std::string_view fullName) const
{
    return FindByName(buffers, fullName);
}
const SerializedStructMetaData* WorldMetaData::GetSerializedStructMeta(std::string_view fullName) const
{
    return FindByName(serializedStructs, fullName);
}
const EnumMetaData* WorldMetaData::GetEnumMeta(std::string_view fullName) const { return FindByName(enums, fullName); }

const SerializedStructMetaData* WorldMetaData::GetAnyStructMeta(std::string_view fullName) const
{
    if (auto* meta = GetComponentMeta(fullName)) return meta;
    if (auto* meta = GetBufferMeta(fullName)) return meta;
    return GetSerializedStructMeta(fullName);
}

std::string WorldMetaData::EncodeToString() const
{
    Reflect::BinaryWriter bw;
    WriteVersion(bw);
    Write(bw);
    return SerializationUtils::EncodeToString(bw.Bytes());
}

std::optional<WorldMetaData> WorldMetaData::DecodeFromString(const std::optional<std::string>& text)
{
    std::optional<SerializationUtils::Bytes> bytes = SerializationUtils::DecodeFromString(text);
    if (!bytes) return std::nullopt;
    Reflect::BinaryReader br(*bytes);
    WorldMetaData meta;
    meta.version = ReadVersion(br);
    // The lists are read even when the version came out as -1, so a returned value does not mean
    // that the version verified; callers have to look at it themselves.
    meta.Read(br);
    return meta;
}

std::string WorldMetaData::ToString() const
{
    std::string text = "metadata:\n";
    text += Engine::Format("version {0}\n", version);
    AppendList(text, "components", components);
    AppendList(text, "serializedStructs", serializedStructs);
    AppendList(text, "buffers", buffers);
    AppendList(text, "enums", enums);
    return text;
}

std::map<std::string, std::string> WorldMetaData::CreateShortNames() const
{
    std::map<std::string, std::string> shortNames;
    // emplace keeps the entry already there, so a full name found in several lists gets one short
    // name and does not count as a clash with itself.
    auto add = [&](const std::string& fullName) { shortNames.emplace(fullName, ToShort(fullName, 0)); };
    for (const auto& meta : components) add(meta.fullName);
    for (const auto& meta : serializedStructs) add(meta.fullName);
    for (const auto& meta : buffers) add(meta.fullName);
    for (const auto& meta : enums) add(meta.fullName);
    for (const auto& name : WorldMetaDataUtils::AllowedPrimitiveTypeNames()) add(name);

    // Each pass counts the uses of every short name afresh, since a lengthened name can clash with
    // one that was unique before. Passes 0 and 1 give the last segment again; growth starts at k =
    // 2. "Game.A.Item" and "Game.B.Item" both start as "Item", become "AItem" and "BItem" in pass
    // 2, and pass 3 finds no clash and returns.
    for (int k = 0;; ++k) {
        std::map<std::string, int> uses;
        for (const auto& [fullName, shortName] : shortNames) ++uses[shortName];
        std::vector<std::string> shared;
        for (const auto& [fullName, shortName] : shortNames)
            if (uses[shortName] > 1) shared.push_back(fullName);
        if (shared.empty()) return shortNames;
        // A name grows until every namespace is kept (k = dots + 1). Names still equal then
        // (A.BC and AB.C) would make the passes go on for ever: they keep their whole name
        // with "." and "+" turned into "_".
        const bool canGrow =
            std::any_of(shared.begin(), shared.end(), [&](const std::string& n) { return DotCount(n) + 1 >= k; });
        if (!canGrow) {
            for (const auto& fullName : shared) {
                std::string name = fullName;
                std::replace(name.begin(), name.end(), '.', '_');
                std::replace(name.begin(), name.end(), '+', '_');
                shortNames[fullName] = name;
            }
            return shortNames;
        }
        for (const auto& fullName : shared) shortNames[fullName] = ToShort(fullName, k);
    }
}

// Turns the "+" of a nested type into a plain separator: "A.B+C" becomes "A.B.C".
std::string WorldMetaData::ToWriteableFullName(std::string_view typeFullName)
{
    std::string name(typeFullName);
    std::replace(name.begin(), name.end(), '+', '.');
    return name;
}

// Each list's hash is seeded with the result so far, and the cast keeps the low 32 bits. It draws
// on the same version and sorted lists as Equals, so a field added to one belongs in the other
// too.
std::int32_t WorldMetaData::GetHashCode() const
{
    std::int64_t h = Utils::ToHash(version);
    h = Utils::ToHash(ListHash(components), h);
    h = Utils::ToHash(ListHash(serializedStructs), h);
    h = Utils::ToHash(ListHash(buffers), h);
    h = Utils::ToHash(ListHash(enums), h);
    return static_cast<std::int32_t>(h);
}

bool WorldMetaData::Equals(const WorldMetaData& other) const
{
    return version == other.version && SameEntries(components, other.components) &&
           SameEntries(serializedStructs, other.serializedStructs) && SameEntries(buffers, other.buffers) &&
           SameEntries(enums, other.enums);
}

bool WorldMetaData::Equal(const WorldMetaData* a, const WorldMetaData* b)
{
    // With at least one side null, comparing the pointers is true just when both are null, and the
    // dereference below is reached with two real objects.
    if (a == nullptr || b == nullptr) return a == b;
    return a->Equals(*b);
}

} // namespace HalvornTools::ECSGame::DataMigration
