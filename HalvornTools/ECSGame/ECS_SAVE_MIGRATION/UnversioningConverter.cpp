#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"

#include "HalvornTools/ECSGame/Shared/DataVersion.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Errors.h"
#include "platform/reflect/Registry.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

using Reflect::TypeDescription;

namespace {

// Zeroed storage for one object of a described type, aligned for any record.
class Scratch {
public:
    explicit Scratch(const TypeDescription& type)
        : words_((std::max<std::size_t>(type.size, 1) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))
    {
    }
    void* data() { return words_.data(); }

private:
    std::vector<std::max_align_t> words_;
};

bool IsCodecPrimitive(const TypeDescription& type)
{
    return (type.IsPrimitive() || type.IsDecimal()) && WorldMetaDataUtils::PrimitiveTypeIsAllowed(type.fullName);
}

UnversionedValue FromBoxedPrimitive(const Reflect::Value& value)
{
    if (auto v = value.GetIf<bool>()) return *v;
    if (auto v = value.GetIf<std::uint8_t>()) return *v;
    if (auto v = value.GetIf<char16_t>()) return *v;
    if (auto v = value.GetIf<Reflect::Decimal>()) return *v;
    if (auto v = value.GetIf<double>()) return *v;
    if (auto v = value.GetIf<float>()) return *v;
    if (auto v = value.GetIf<std::int32_t>()) return *v;
    if (auto v = value.GetIf<std::int64_t>()) return *v;
    return {};
}

Reflect::Value ToBoxedPrimitive(const UnversionedValue& value)
{
    return std::visit(
        [](const auto& v) -> Reflect::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, FieldMapBox>) return {};
            else return Reflect::Value(v);
        },
        value.storage());
}

std::string SafeText(const TypeDescription& type, const void* address)
{
    try {
        return type.Box(address).ToString();
    } catch (const std::exception&) {
        return type.fullName;
    }
}

std::optional<std::int64_t> ParseNumber(const std::string& text)
{
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return number;
}

} // namespace

UnversionedWorldData UnversioningConverter::VersionedToUnversioned()
{
    Ecs::World* world = Ecs::World::Active();
    if (world == nullptr) throw Ecs::EcsError("no active entity world to save");
    return VersionedToUnversioned(*world, *WorldMetaDataUtils::Of(world->registry()), ECSGame::DataVersion::versionInd());
}

UnversionedWorldData UnversioningConverter::VersionedToUnversioned(Ecs::World& world, const WorldMetaDataUtils& savedTypes,
                                                                   std::int32_t version)
{
    UnversionedWorldData data;
    data.meta = WorldMetaData::CreateCurrent(savedTypes, version);
    const std::vector<Ecs::Entity> entities = world.GetAllEntities();
    data.entities.reserve(entities.size());
    for (const Ecs::Entity entity : entities) {
        UnversionedEntity& saved = data.entities.emplace_back();
        for (const TypeDescription* type : savedTypes.componentTypes) {
            if (!world.HasComponent(entity, *type)) continue;
            UnversionedValue value = FromVersionedToUnversioned(*type, world.GetComponentDataRaw(entity, *type), savedTypes);
            saved.components.Set(type->fullName, std::move(*value.AsFieldMap()));
        }
        for (const TypeDescription* type : savedTypes.bufferItemTypes) {
            if (!world.HasComponent(entity, *type)) continue;
            Ecs::UntypedBuffer buffer = world.GetBuffer(entity, *type);
            std::vector<FieldMap> items;
            items.reserve(static_cast<std::size_t>(buffer.Length()));
            for (int i = 0; i < buffer.Length(); ++i)
                items.push_back(std::move(*FromVersionedToUnversioned(*type, buffer.ElementAddress(i), savedTypes).AsFieldMap()));
            saved.buffers.Set(type->fullName, std::move(items));
        }
    }
    return data;
}

UnversionedValue UnversioningConverter::FromVersionedToUnversioned(const Reflect::Value& value,
                                                                   const WorldMetaDataUtils& savedTypes)
{
    if (value.IsPrimitive() || value.GetIf<Reflect::Decimal>()) {
        UnversionedValue primitive = FromBoxedPrimitive(value);
        if (!primitive.IsNone()) return primitive;
    } else if (const Reflect::EnumValue* e = value.AsEnumValue(); e != nullptr && e->type != nullptr) {
        if (const auto* entry = e->type->FindEnumEntry(e->value)) return entry->name;
        return std::to_string(e->value);
    } else if (const TypeDescription* type = value.Description();
               type != nullptr && savedTypes.IsRegisteredStruct(type) && value.Address() != nullptr) {
        return FromVersionedToUnversioned(*type, value.Address(), savedTypes);
    }
    Engine::Debug::LogError(Engine::Format("Cant unversion {0}, type = {1}", value.ToString(), value.TypeName()));
    return {};
}

UnversionedValue UnversioningConverter::FromVersionedToUnversioned(const TypeDescription& type, const void* address,
                                                                   const WorldMetaDataUtils& savedTypes)
{
    if (IsCodecPrimitive(type)) return FromBoxedPrimitive(type.Box(address));
    if (type.IsEnum()) {
        const Reflect::Value boxed = type.Box(address);
        const std::int64_t number = boxed.AsEnumValue() ? boxed.AsEnumValue()->value : 0;
        if (const auto* entry = type.FindEnumEntry(number)) return entry->name;
        return std::to_string(number);
    }
    if (savedTypes.IsRegisteredStruct(&type)) {
        FieldMap map;
        const auto fields = WorldMetaDataUtils::GetFieldsToSerialize(type);
        map.Reserve(fields.size());
        for (const auto* field : fields) {
            const TypeDescription* declared = field->DeclaredType();
            if (declared == nullptr || field->holdsReference || field->isNullable) {
                Engine::Debug::LogError(Engine::Format("Cant unversion {0}, type = {1}", field->name,
                                                       WorldMetaDataUtils::FieldTypeFullName(*field)));
                map.Append(field->name, {});
                continue;
            }
            map.Append(field->name, FromVersionedToUnversioned(*declared, field->Address(address), savedTypes));
        }
        return map;
    }
    Engine::Debug::LogError(Engine::Format("Cant unversion {0}, type = {1}", SafeText(type, address), type.fullName));
    return {};
}

void UnversioningConverter::UpdateCurrentTypes(const WorldMetaDataUtils& savedTypes)
{
    types.clear();
    for (const TypeDescription* type : savedTypes.allStructTypes) types[type->fullName] = type;
    for (const TypeDescription* type : savedTypes.enumTypes) types[type->fullName] = type;
    for (const std::string& name : WorldMetaDataUtils::AllowedPrimitiveTypeNames())
        if (const TypeDescription* type = WorldMetaDataUtils::GetPrimitiveType(name, savedTypes.registry())) types[name] = type;
    typesSource = std::make_shared<WorldMetaDataUtils>(savedTypes);
}

const TypeDescription* UnversioningConverter::GetType(std::string_view fullName)
{
    auto it = types.find(std::string(fullName));
    return it == types.end() ? nullptr : it->second;
}

bool UnversioningConverter::Savable(const Reflect::FieldDescription& field, const WorldMetaDataUtils& savedTypes)
{
    const TypeDescription* declared = field.DeclaredType();
    if (declared == nullptr || field.holdsReference || field.isNullable) return false;
    return IsCodecPrimitive(*declared) || savedTypes.IsRegisteredEnum(declared) || savedTypes.IsRegisteredStruct(declared);
}

bool UnversioningConverter::ConvertInto(const UnversionedValue& saved, const TypeDescription& type, void* address,
                                        const WorldMetaDataUtils& savedTypes)
{
    const bool known = GetType(type.fullName) == &type;
    if (known && IsCodecPrimitive(type)) {
        if (saved.IsNone()) return false;
        if (!saved.IsPrimitive())
            throw Reflect::InvalidCastError("a saved " + saved.TypeName() + " cannot be a " + type.fullName);
        // The same type or a widening conversion; a narrower field cannot take the saved value.
        try {
            type.Unbox(ToBoxedPrimitive(saved), address);
        } catch (const Reflect::InvalidCastError&) {
            Engine::Debug::LogError(Engine::Format("Cant version {0}, type = {1}", saved.ToString(), type.fullName));
            return false;
        }
        return true;
    }
    if (known && type.IsEnum()) {
        const std::string* name = saved.AsText();
        if (name == nullptr) throw Reflect::InvalidCastError("a saved " + saved.TypeName() + " cannot be a " + type.fullName);
        std::int64_t number = 0;
        if (const auto* entry = type.FindEnumEntry(std::string_view(*name))) number = entry->value;
        else if (auto parsed = ParseNumber(*name)) number = *parsed;
        else throw Reflect::FormatError("value " + *name + " does not exist in enum " + type.fullName);
        type.Unbox(Reflect::Value(Reflect::EnumValue{&type, number}), address);
        return true;
    }
    if (known && savedTypes.IsRegisteredStruct(&type)) {
        const FieldMap* map = saved.AsFieldMap();
        if (map == nullptr) throw Reflect::InvalidCastError("a saved " + saved.TypeName() + " cannot be a " + type.fullName);
        return ConvertRecordInto(*map, type, address, savedTypes);
    }
    Engine::Debug::LogError(Engine::Format("Cant version {0}, type = {1}", saved.ToString(), type.fullName));
    return false;
}

bool UnversioningConverter::ConvertRecordInto(const FieldMap& saved, const TypeDescription& type, void* address,
                                              const WorldMetaDataUtils& savedTypes)
{
    // A nested value that cannot be converted keeps its default and fails the whole record, so
    // the loss is reported rather than silent.
    bool converted = true;
    for (const auto* field : WorldMetaDataUtils::GetFieldsToSerialize(type)) {
        if (!Savable(*field, savedTypes)) continue;
        const UnversionedValue* entry = saved.Find(field->name);
        if (entry == nullptr) throw Reflect::FormatError("field " + field->name + " of " + type.fullName + " is not in the save");
        converted = ConvertInto(*entry, *field->DeclaredType(), field->Address(address), savedTypes) && converted;
    }
    return converted;
}

Reflect::Value UnversioningConverter::UnversionedToVersioned(const UnversionedValue& unversionedValue,
                                                             std::string_view typeFullName,
                                                             [[maybe_unused]] const WorldMetaData& meta)
{
    const TypeDescription* type = GetType(typeFullName);
    if (type == nullptr || typesSource == nullptr) {
        Engine::Debug::LogError(Engine::Format("Cant version {0}, type = {1}", unversionedValue.ToString(), typeFullName));
        return {};
    }
    Scratch scratch(*type);
    if (!ConvertInto(unversionedValue, *type, scratch.data(), *typesSource)) return {};
    return type->Box(scratch.data());
}

bool UnversioningConverter::UnversionedToVersioned(const UnversionedWorldData& unversionedWorld)
{
    Ecs::World* world = Ecs::World::Active();
    if (world == nullptr) throw Ecs::EcsError("no active entity world to load into");
    return UnversionedToVersioned(unversionedWorld, *world, *WorldMetaDataUtils::Of(world->registry()));
}

bool UnversioningConverter::UnversionedToVersioned(const UnversionedWorldData& unversionedWorld, Ecs::World& world,
                                                   const WorldMetaDataUtils& savedTypes)
{
    UpdateCurrentTypes(savedTypes);
    bool result = true;
    const std::vector<Ecs::Entity> existing = world.GetAllEntities();
    world.DestroyEntities(existing);
    for (const UnversionedEntity& saved : unversionedWorld.entities) {
        const Ecs::Entity entity = world.CreateEntity();
        for (const auto& [name, fields] : saved.components)
            result = RebindComponent(world, entity, name, fields, savedTypes) && result;
        for (const auto& [name, items] : saved.buffers) result = RebindBuffer(world, entity, name, items, savedTypes) && result;
    }
    return result;
}

bool UnversioningConverter::RebindComponent(Ecs::World& world, Ecs::Entity entity, const std::string& name,
                                            const FieldMap& saved, const WorldMetaDataUtils& savedTypes)
{
    const TypeDescription* type = GetType(name);
    if (type == nullptr || !savedTypes.IsComponentType(type)) {
        Engine::Debug::LogError("componentType " + name + " does not exist in current version");
        return false;
    }
    std::vector<const Reflect::FieldDescription*> fields;
    for (const auto* field : WorldMetaDataUtils::GetFieldsToSerialize(*type))
        if (Savable(*field, savedTypes)) fields.push_back(field);
    if (fields.size() != saved.size()) {
        Engine::Debug::LogError("componentType " + name + " fileds count changed " +
                                Engine::Format("({0} in curr version, {1} in save)", fields.size(), saved.size()));
        return false;
    }
    bool result = true;
    Scratch value(*type);
    for (const auto* field : fields) {
        const UnversionedValue* entry = saved.Find(field->name);
        if (entry == nullptr) {
            Engine::Debug::LogError("field " + field->name + " does not exist in component " + name);
            result = false;
            continue;
        }
        if (!ConvertInto(*entry, *field->DeclaredType(), field->Address(value.data()), savedTypes)) {
            Engine::Debug::LogError(Engine::Format("value {0} of field {1} of component {2} cant be converted to versioned",
                                                   entry->ToString(), field->name, name));
            result = false;
        }
    }
    world.AddComponent(entity, *type);
    std::memcpy(world.GetComponentDataRaw(entity, *type), value.data(), type->size);
    return result;
}

bool UnversioningConverter::RebindBuffer(Ecs::World& world, Ecs::Entity entity, const std::string& name,
                                         const std::vector<FieldMap>& saved, const WorldMetaDataUtils& savedTypes)
{
    const TypeDescription* type = GetType(name);
    if (type == nullptr || !savedTypes.IsBufferItemType(type)) {
        Engine::Debug::LogError("buffer " + name + " does not exist in current version");
        return false;
    }
    Ecs::UntypedBuffer buffer = world.AddBuffer(entity, *type);
    bool result = true;
    for (const FieldMap& item : saved) {
        Scratch element(*type);
        if (!ConvertRecordInto(item, *type, element.data(), savedTypes)) {
            Engine::Debug::LogError(Engine::Format("value {0} of buffer {1} cant be converted to versioned",
                                                   DebugText(item, 0), name));
            result = false;
        }
        buffer.AddRaw(element.data());
    }
    return result;
}

UnversioningConverter::AddComponentData UnversioningConverter::GenericAddComponentDataMethodInfo()
{
    return [](Ecs::World& world, Ecs::Entity entity, const TypeDescription& type, const Reflect::Value& value) {
        world.AddComponentData(entity, type, value);
    };
}

UnversioningConverter::SetComponentData UnversioningConverter::GenericSetComponentDataMethodInfo()
{
    return [](Ecs::World& world, Ecs::Entity entity, const TypeDescription& type, const Reflect::Value& value) {
        world.SetComponentData(entity, type, value);
    };
}

UnversioningConverter::GetComponentData UnversioningConverter::GenericGetComponentDataMethodInfo()
{
    return [](const Ecs::World& world, Ecs::Entity entity, const TypeDescription& type) {
        return world.GetComponentData(entity, type);
    };
}

const std::string& UnversioningConverter::GetIndent(int depth)
{
    auto it = indents.find(depth);
    if (it == indents.end()) it = indents.emplace(depth, std::string(static_cast<std::size_t>(std::max(depth, 0)) * 2, ' ')).first;
    return it->second;
}

std::string UnversioningConverter::ToString(const FieldMap& map, int depth) { return DebugText(map, depth); }
std::string UnversioningConverter::ToString(const UnversionedValue& value, int depth) { return DebugText(value, depth); }

} // namespace HalvornTools::ECSGame::DataMigration
