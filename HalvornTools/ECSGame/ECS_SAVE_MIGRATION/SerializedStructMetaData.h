#pragma once

#include "HalvornTools/Reflection/IBinarySerializable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Reflect {
class TypeDescription;
}

namespace HalvornTools::ECSGame::DataMigration {

// The saved layout of one record type: its full name and every field as (declared type full
// name, field name), in the order the values follow each other in the file.
class SerializedStructMetaData : public IBinarySerializable {
public:
    struct Field {
        std::string typeFullName;
        std::string name;
        friend bool operator==(const Field&, const Field&) = default;
    };

    std::string fullName;
    std::vector<Field> fields;

    SerializedStructMetaData() = default;
    SerializedStructMetaData(std::string fullName, std::vector<Field> fields)
        : fullName(std::move(fullName)), fields(std::move(fields))
    {
    }

    // The layout of a described record in the current build.
    static SerializedStructMetaData CreateFromType(const Reflect::TypeDescription& type);

    // Text full name, then the fields as a counted list of (text type name, text field name).
    void Write(Reflect::BinaryWriter& bw) const override;
    void Read(Reflect::BinaryReader& br) override;

    // The declared type of the first field of that name; the empty text when there is none
    // (logged as an error when logErrors).
    std::string GetFieldTypeFullName(std::string_view fieldName, bool logErrors) const;

    // fullName + " (fields:" + "type name" pairs joined by ", " (or "NoItems") + ")".
    std::string ToString() const;

    // Independent of the order of the fields.
    std::int32_t GetHashCode() const;
    // Equal content, the order of the fields aside.
    bool Equals(const SerializedStructMetaData& other) const;
    friend bool operator==(const SerializedStructMetaData& a, const SerializedStructMetaData& b) { return a.Equals(b); }
};

} // namespace HalvornTools::ECSGame::DataMigration
