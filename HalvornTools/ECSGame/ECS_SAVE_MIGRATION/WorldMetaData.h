#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/EnumMetaData.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SerializedStructMetaData.h"
#include "HalvornTools/Reflection/IBinarySerializable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

class WorldMetaDataUtils;

// The metadata block of a world save: the data version of the writing build and the layouts of
// every saved component, nested-only record, buffer element and enum.
class WorldMetaData : public IBinarySerializable {
public:
    // -1 when the version pair did not verify.
    std::int32_t version = 0;
    std::vector<SerializedStructMetaData> components;
    std::vector<SerializedStructMetaData> serializedStructs;
    std::vector<SerializedStructMetaData> buffers;
    std::vector<EnumMetaData> enums;

    // The metadata of the current build: the registry's types at the current data version.
    static WorldMetaData CreateCurrent();
    static WorldMetaData CreateCurrent(const WorldMetaDataUtils& registry, std::int32_t version);

    // The version twice, as the file's first two words.
    void WriteVersion(Reflect::BinaryWriter& bw) const;
    // The first of two words when the second equals it, else -1.
    static std::int32_t ReadVersion(Reflect::BinaryReader& br);

    // The four lists, each an int32 count followed by the entries.
    void Write(Reflect::BinaryWriter& bw) const override;
    void Read(Reflect::BinaryReader& br) override;

    // The first entry of that full name, or nullptr.
    const SerializedStructMetaData* GetComponentMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetBufferMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetSerializedStructMeta(std::string_view fullName) const;
    const EnumMetaData* GetEnumMeta(std::string_view fullName) const;
    // Components, then buffers, then nested-only records.
    const SerializedStructMetaData* GetAnyStructMeta(std::string_view fullName) const;

    bool IsEnum(std::string_view fieldTypeFullName) const { return GetEnumMeta(fieldTypeFullName) != nullptr; }
    bool IsSerializedStruct(std::string_view fieldTypeFullName) const
    {
        return GetSerializedStructMeta(fieldTypeFullName) != nullptr;
    }
    bool IsBuffer(std::string_view fieldTypeFullName) const { return GetBufferMeta(fieldTypeFullName) != nullptr; }
    bool IsComponent(std::string_view fieldTypeFullName) const { return GetComponentMeta(fieldTypeFullName) != nullptr; }

    // Base64 of the version pair and the four lists (the file without its entities).
    std::string EncodeToString() const;
    // None for an empty text; bad base64 or bytes that end early throw. A version pair that
    // does not verify gives version -1.
    static std::optional<WorldMetaData> DecodeFromString(const std::optional<std::string>& text);

    // "metadata:\n", "version N\n", then a heading and the entries of each list.
    std::string ToString() const;

    // A short unique name for every saved type and every primitive of the codec.
    std::map<std::string, std::string> CreateShortNames() const;
    // Every "+" replaced by ".".
    static std::string ToWriteableFullName(std::string_view typeFullName);

    // The same layouts entry for entry, in the same order (the version aside): values laid out
    // by one read the same by the other. Stricter than Equals, which ignores order.
    bool SameLayouts(const WorldMetaData& other) const;

    // Independent of the order of the entries in each list; the version counts.
    std::int32_t GetHashCode() const;
    bool Equals(const WorldMetaData& other) const;
    friend bool operator==(const WorldMetaData& a, const WorldMetaData& b) { return a.Equals(b); }
    // Either may be none: two nones are equal, none and a value are not.
    static bool Equal(const WorldMetaData* a, const WorldMetaData* b);
};

} // namespace HalvornTools::ECSGame::DataMigration
