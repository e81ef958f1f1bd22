#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/PackedEntities.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "platform/ecs/World.h"
#include "platform/reflect/Value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace HalvornTools::ECSGame::DataMigration {

// Moves the entity world between the live store and its saved form keyed by names.
//
// The capture takes every entity with every saved component and buffer. The rebind clears
// the store and rebuilds it from a loaded file by matching type, field and enum value names
// against the current types: that match is the migration. Fields reordered, types and enum
// values added, fields dropped from nested records are taken as they are; a saved component
// or buffer type that is gone, a component whose field count changed, a renamed component
// field or a value that cannot be converted are logged and make the rebind answer false; a
// saved enum value name that is gone or a value of another kind than its field needs throws.
class UnversioningConverter {
public:
    // Typed store operations bound to a type known at run time.
    using AddComponentData = void (*)(Ecs::World&, Ecs::Entity, const Reflect::TypeDescription&, const Reflect::Value&);
    using SetComponentData = void (*)(Ecs::World&, Ecs::Entity, const Reflect::TypeDescription&, const Reflect::Value&);
    using GetComponentData = Reflect::Value (*)(const Ecs::World&, Ecs::Entity, const Reflect::TypeDescription&);

    // The active world with the current saved types and data version.
    static UnversionedWorldData VersionedToUnversioned();
    static UnversionedWorldData VersionedToUnversioned(Ecs::World& world, const WorldMetaDataUtils& savedTypes,
                                                       std::int32_t version);
    // One live value (none, logged, for a type outside the saved types and the codec).
    static UnversionedValue FromVersionedToUnversioned(const Reflect::Value& value, const WorldMetaDataUtils& savedTypes);
    static UnversionedValue FromVersionedToUnversioned(const Reflect::TypeDescription& type, const void* address,
                                                       const WorldMetaDataUtils& savedTypes);

    // Rebuilds the active world from a loaded one with the current saved types.
    static bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld);
    static bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld, Ecs::World& world,
                                       const WorldMetaDataUtils& savedTypes);
    // One saved value as a live value of the current type of that full name; null, logged,
    // when it cannot be converted. Uses the types of the last UpdateCurrentTypes.
    static Reflect::Value UnversionedToVersioned(const UnversionedValue& unversionedValue, std::string_view typeFullName,
                                                 const WorldMetaData& meta);

    // The current types by full name: saved records, then enums, then the codec's primitives.
    static void UpdateCurrentTypes(const WorldMetaDataUtils& savedTypes);
    static const Reflect::TypeDescription* GetType(std::string_view fullName);

    static AddComponentData GenericAddComponentDataMethodInfo();
    static SetComponentData GenericSetComponentDataMethodInfo();
    static GetComponentData GenericGetComponentDataMethodInfo();

    // Debug print of saved values.
    static const std::string& GetIndent(int depth);
    static std::string ToString(const FieldMap& map, int depth);
    static std::string ToString(const UnversionedValue& value, int depth);

    // Whether a field's declared type is one the save holds (a saved record or enum or a
    // codec primitive); other fields are never written and keep their default on a rebind.
    static bool Savable(const Reflect::FieldDescription& field, const WorldMetaDataUtils& savedTypes);

private:
    // How the saved values of one component or buffer type go into the current type, found once
    // per rebind rather than per entity.
    struct FieldBinding {
        const Reflect::FieldDescription* field;
        const Reflect::TypeDescription* declared;
        // The codec primitive the field is, when it is one of the current types.
        std::optional<PrimitiveKind> primitive;
    };
    struct RecordBinding {
        // Null when the saved name is no current component (or buffer element) type.
        const Reflect::TypeDescription* type = nullptr;
        // The savable fields of the current type, in declaration order.
        std::vector<FieldBinding> fields;
    };
    class Bindings;
    // The same for a saved layout of a loaded world, with every current field's saved field
    // found by name once, so packed entities are rebound by position.
    struct PackedBinding;

    // One field of a live record in its saved form; none (logged) when the save cannot hold it.
    static UnversionedValue CaptureField(const Reflect::FieldDescription& field, const void* record,
                                         const WorldMetaDataUtils& savedTypes);
    // A live record into the packed value of its layout at `at`.
    static void CaptureInto(PackedEntities& packed, const SaveLayouts::Layout& layout, const Reflect::TypeDescription& type,
                            const void* address, std::size_t at, const WorldMetaDataUtils& savedTypes);
    static PackedBinding BindPacked(const SaveLayouts::Layout& layout, bool buffer, const WorldMetaDataUtils& savedTypes);
    static bool RebindPacked(Ecs::World& world, Ecs::Entity entity, const PackedEntities& packed, std::size_t index,
                             std::vector<PackedBinding>& components, std::vector<PackedBinding>& buffers,
                             const WorldMetaDataUtils& savedTypes);
    // The saved fields of a packed value at `at` into the object at address: false when one
    // cannot be converted (when logComponent names a component, each such field is logged).
    static bool ConvertPackedInto(const PackedEntities& packed, std::size_t at, const PackedBinding& binding, void* address,
                                  const std::string* logComponent, const WorldMetaDataUtils& savedTypes);
    static void ConvertEnumInto(std::string_view name, const Reflect::TypeDescription& type, void* address);

    // Writes a saved value into the object of `type` at address; false (logged) when it cannot.
    static bool ConvertInto(const UnversionedValue& saved, const Reflect::TypeDescription& type, void* address,
                            const WorldMetaDataUtils& savedTypes);
    static bool ConvertRecordInto(const FieldMap& saved, const Reflect::TypeDescription& type, void* address,
                                  const WorldMetaDataUtils& savedTypes);
    static RecordBinding BindRecord(const Reflect::TypeDescription& type, const WorldMetaDataUtils& savedTypes);
    static bool ConvertPrimitiveInto(PrimitiveKind kind, const UnversionedValue& saved, const Reflect::TypeDescription& type,
                                     void* address);
    static bool ConvertFieldsInto(const FieldMap& saved, const RecordBinding& binding, void* address,
                                  const WorldMetaDataUtils& savedTypes);
    static bool RebindComponent(Ecs::World& world, Ecs::Entity entity, const std::string& name, const FieldMap& saved,
                                const RecordBinding& binding, const WorldMetaDataUtils& savedTypes);
    static bool RebindBuffer(Ecs::World& world, Ecs::Entity entity, const std::string& name,
                             const std::vector<FieldMap>& saved, const RecordBinding& binding,
                             const WorldMetaDataUtils& savedTypes);

    static inline std::unordered_map<std::string, const Reflect::TypeDescription*> types;
    static inline std::shared_ptr<const WorldMetaDataUtils> typesSource;
    static inline std::map<int, std::string> indents;
};

} // namespace HalvornTools::ECSGame::DataMigration
