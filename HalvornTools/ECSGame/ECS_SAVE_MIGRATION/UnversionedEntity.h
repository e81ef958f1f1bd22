#pragma once

#include "HalvornTools/Core/RefAction.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/NamedList.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveLayouts.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedValue.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"
#include "platform/reflect/Binary.h"

#include <string>
#include <string_view>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// One entity of a saved world: its saved components and buffers keyed by type full name.
class UnversionedEntity {
public:
    // Component type full name to the component's fields.
    NamedList<FieldMap> components;
    // Buffer element type full name to the buffer's items, in buffer order.
    NamedList<std::vector<FieldMap>> buffers;

    // Buffers hold at most this many items of a layout that takes no bytes at all, the only
    // items whose count the bytes left cannot bound.
    static constexpr std::int32_t kMaxEmptyItems = 1 << 16;

    // One entity record against a metadata block (on reading, the one of the same file).
    void Write(Reflect::BinaryWriter& bw, const WorldMetaData& meta) const;
    void Read(Reflect::BinaryReader& br, const WorldMetaData& meta);
    // The same with the metadata's layouts looked up once for many entities.
    void Write(Reflect::BinaryWriter& bw, const SaveLayouts& layouts) const;
    void Read(Reflect::BinaryReader& br, const SaveLayouts& layouts);

    // One record value by its layout. A field without a value is written as its type's
    // default; a value of another kind than its field's type throws Reflect::InvalidCastError.
    static void WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                 Reflect::BinaryWriter& bw, const WorldMetaData& meta);
    static FieldMap ReadUnversioned(const SerializedStructMetaData& valueMeta, Reflect::BinaryReader& br,
                                    const WorldMetaData& meta);
    static void WriteUnversioned(const FieldMap& value, const SaveLayouts::Layout& layout, Reflect::BinaryWriter& bw,
                                 const SaveLayouts& layouts);
    static FieldMap ReadUnversioned(const SaveLayouts::Layout& layout, Reflect::BinaryReader& br,
                                    const SaveLayouts& layouts);

    // True when some saved component (buffer) type's full name ends with the text.
    bool HasComponent(std::string_view componentName) const;
    bool HasBuffer(std::string_view bufferName) const;

    // Hands the value of a component's field to action by reference and stores it back.
    // False, changing nothing, when the entity lacks the component or the field, or the field
    // holds a value of another type than T.
    template <class T>
    bool Change(std::string_view componentFullName, std::string_view fieldName, const RefAction<T>& action)
    {
        FieldMap* component = components.Find(componentFullName);
        if (component == nullptr) return false;
        UnversionedValue* field = component->Find(fieldName);
        if (field == nullptr) return false;
        if constexpr (std::is_same_v<T, UnversionedValue>) {
            action(*field);
            return true;
        } else if constexpr (std::is_same_v<T, FieldMap>) {
            FieldMap* map = field->AsFieldMap();
            if (map == nullptr) return false;
            action(*map);
            return true;
        } else {
            T* value = field->GetIf<T>();
            if (value == nullptr) return false;
            action(*value);
            return true;
        }
    }

    friend bool operator==(const UnversionedEntity& a, const UnversionedEntity& b)
    {
        return a.components == b.components && a.buffers == b.buffers;
    }
};

} // namespace HalvornTools::ECSGame::DataMigration
