#pragma once

#include "HalvornTools/Reflection/IBinarySerializable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Reflect {
class TypeDescription;
}

namespace HalvornTools::ECSGame::DataMigration {

// One saved enum: its full name and its value names in ascending order of their numbers.
class EnumMetaData : public IBinarySerializable {
public:
    std::string fullName;
    std::vector<std::string> values;

    EnumMetaData() = default;
    EnumMetaData(std::string fullName, std::vector<std::string> values)
        : fullName(std::move(fullName)), values(std::move(values))
    {
    }

    // The layout of a described enum in the current build.
    static EnumMetaData CreateFromType(const Reflect::TypeDescription& enumType);

    // Text full name, then the value names as a counted list of texts.
    void Write(Reflect::BinaryWriter& bw) const override;
    void Read(Reflect::BinaryReader& br) override;

    // The value names joined by ", ", or "NoItems".
    std::string PrintValues() const;
    // fullName + " (values:" + PrintValues() + ")".
    std::string ToString() const;

    // Same number of values and every value of other is one of ours.
    bool SameAs(const EnumMetaData& other) const;
    // Values new in newEnum (in its order) and values newEnum lost (in oldEnum's order).
    static void GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum, std::vector<std::string>& addedValues,
                         std::vector<std::string>& removedValues);

    // Independent of the order of the values.
    std::int32_t GetHashCode() const;
    // Equal content, the order of the values aside.
    bool Equals(const EnumMetaData& other) const;
    friend bool operator==(const EnumMetaData& a, const EnumMetaData& b) { return a.Equals(b); }
};

} // namespace HalvornTools::ECSGame::DataMigration
