/*
 * Converts between the live entity world and a saved form that finds types and fields by name.
 * Capturing walks the world's entities and writes their registered components and buffer items
 * into packed records, laid out by metadata made just before. Rebinding refreshes the shared table
 * of current types, empties the world and creates one entity per saved one, filling it through
 * bindings that match saved names to current fields and are reused from entity to entity. Some
 * mismatches are logged and turn the result false while the work goes on; others throw and end it.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"

#include "HalvornTools/ECSGame/Shared/DataVersion.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SameText.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Errors.h"
#include "platform/reflect/Registry.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

using Reflect::TypeDescription;

namespace {

// Zeroed storage for one object of a described type, aligned for any record; small records
// (nearly all) are kept on the stack.
class Scratch {
public:
    explicit Scratch(const TypeDescription& type)
    {
        // An empty type still gets one byte, so data() has a real address to hand out.
        const std::size_t size = std::max<std::size_t>(type.size, 1);
        if (size <= sizeof inline_) {
            std::memset(inline_, 0, size);
            data_ = inline_;
        } else {
            // Rounds up to whole max_align_t units, which keeps the alignment, and resize zeroes
            // them. Where a unit is 16 bytes, a 300-byte record takes (300 + 15) / 16 = 19 units,
            // or 304 bytes.
            heap_.resize((size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
            data_ = heap_.data();
        }
    }
    // data_ may point into inline_ of this very object, so a member-wise copy would point into the
    // object it was copied from.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    void* data() { return data_; }

private:
    alignas(std::max_align_t) std::byte inline_[256];
    std::vector<std::max_align_t> heap_;
    void* data_ = nullptr;
};

// Tries one exact type after another, so nothing is widened or narrowed on the way. A value of
// another type gives the none value, which the caller takes as "not handled" and logs.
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

// None and field maps have no primitive to box and give an empty Value. ConvertPrimitiveInto turns
// both away before it calls this.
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

// Takes the value only when it holds exactly T, and leaves the target untouched otherwise. The
// byte copy means the address need not hold a typed object yet; it must have room for sizeof(T)
// bytes.
template <class T> bool Put(const UnversionedValue& value, void* address)
{
    const T* v = value.GetIf<T>();
    if (v == nullptr) return false;
    std::memcpy(address, v, sizeof(T));
    return true;
}

// A saved primitive of exactly the field's kind, stored as it is; false for any other kind.
bool WritePrimitiveAt(PrimitiveKind kind, const UnversionedValue& value, void* address)
{
    switch (kind) {
    case PrimitiveKind::Boolean: return Put<bool>(value, address);
    case PrimitiveKind::Byte: return Put<std::uint8_t>(value, address);
    case PrimitiveKind::Char: return Put<char16_t>(value, address);
    case PrimitiveKind::Decimal: return Put<Reflect::Decimal>(value, address);
    case PrimitiveKind::Double: return Put<double>(value, address);
    case PrimitiveKind::Single: return Put<float>(value, address);
    case PrimitiveKind::Int32: return Put<std::int32_t>(value, address);
    case PrimitiveKind::Int64: return Put<std::int64_t>(value, address);
    }
    return false;
}

// A field of a record by its byte offset where it has one: the capture and the rebind reach
// every field of every entity, and the offset spares a call through the description.
void* FieldAt(const Reflect::FieldDescription& field, void* record)
{
    // npos marks a field without a usable byte offset; such a field has to be reached through its
    // description.
    if (field.offset == Reflect::FieldDescription::npos) return field.Address(record);
    return static_cast<std::byte*>(record) + field.offset;
}
const void* FieldAt(const Reflect::FieldDescription& field, const void* record)
{
    // The cast only lets both overloads share one address calculation; the result goes back to the
    // caller as const.
    return FieldAt(field, const_cast<void*>(record));
}

// Text for log messages only. If boxing or printing the value throws, the type name stands in, so
// that logging one problem does not raise another.
std::string SafeText(const TypeDescription& type, const void* address)
{
    try {
        return type.Box(address).ToString();
    } catch (const std::exception&) {
        return type.fullName;
    }
}

// Accepts a number only when it fills the whole text: "-3" gives -3, while "12x", an empty text
// and a number beyond 64 bits give none. ConvertEnumInto relies on this to tell a numeric enum
// value from an unknown name.
std::optional<std::int64_t> ParseNumber(std::string_view text)
{
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return number;
}

} // namespace

// The bindings of the saved types met in one rebind, by saved full name. Entities list their
// types in the same order, so the binding used at the same position for the previous entity
// is tried before the table.
class UnversioningConverter::Bindings {
public:
    Bindings(const WorldMetaDataUtils& savedTypes, bool buffers) : savedTypes_(savedTypes), buffers_(buffers) {}

    const RecordBinding& Of(const std::string& name, std::size_t position)
    {
        // The name is compared as well as the position, because entities may list different types.
        // If one entity has A, B and the next has only B, position 0 still remembers A, so B goes
        // to the table and then replaces A there.
        if (position < recent_.size() && recent_[position].second != nullptr && SameText(recent_[position].first, name))
            return *recent_[position].second;
        auto it = byName_.find(name);
        // A name without a usable type is stored too, as a binding with a null type, so the type
        // lookup is not repeated for the next entity that has it.
        if (it == byName_.end()) it = byName_.emplace(name, Bind(name)).first;
        if (position >= recent_.size()) recent_.resize(position + 1);
        recent_[position] = {it->first, &it->second};
        return it->second;
    }

private:
    // A type found by name must also still play the same role: one that is now only a component
    // does not serve a saved buffer. GetType reads the shared table, so UpdateCurrentTypes has to
    // run before the first call.
    RecordBinding Bind(const std::string& name) const
    {
        const TypeDescription* type = GetType(name);
        if (type == nullptr || !(buffers_ ? savedTypes_.IsBufferItemType(type) : savedTypes_.IsComponentType(type)))
            return {};
        return BindRecord(*type, savedTypes_);
    }

    const WorldMetaDataUtils& savedTypes_;
    bool buffers_;
    // Map nodes do not move, so the recent entries may point at their keys and values.
    std::unordered_map<std::string, RecordBinding> byName_;
    // One entry per position in an entity's list. Gaps left by resize hold a null binding, which
    // Of checks before it reads the name.
    std::vector<std::pair<std::string_view, const RecordBinding*>> recent_;
};

// How one saved layout maps onto the current type of the same name. Its field pointers lead into
// the layout and the type descriptions, so it must not outlive the packed entities it was made
// for.
struct UnversioningConverter::PackedBinding {
    struct Field {
        const Reflect::FieldDescription* field = nullptr;
        const TypeDescription* declared = nullptr;
        std::optional<PrimitiveKind> primitive;
        // The saved field of the same name; null when the save has none.
        const SaveLayouts::Field* saved = nullptr;
        // A saved primitive of the field's own kind: its packed bytes are the value.
        bool copy = false;
    };
    // True once BindPacked has run, even if it found no type. Bound with a null type therefore
    // means "looked up and missing", and the lookup is not tried again for later records.
    bool bound = false;
    const TypeDescription* type = nullptr;
    std::vector<Field> fields;
};

UnversionedWorldData UnversioningConverter::VersionedToUnversioned()
{
    Ecs::World* world = Ecs::World::Active();
    if (world == nullptr) throw Ecs::EcsError("no active entity world to save");
    return VersionedToUnversioned(*world, *WorldMetaDataUtils::Of(world->registry()), ECSGame::DataVersion::versionInd());
}

// The metadata is created from savedTypes and the layouts from that metadata, so position i in
// componentTypes or bufferItemTypes is also the layout index. That holds only while one and the
// same savedTypes is used for the whole capture.
UnversionedWorldData UnversioningConverter::VersionedToUnversioned(Ecs::World& world, const WorldMetaDataUtils& savedTypes,
                                                                   std::int32_t version)
{
    UnversionedWorldData data;
    data.meta = WorldMetaData::CreateCurrent(savedTypes, version);
    // Captured straight into the packed form, against the layouts the file will hold.
    auto packed = std::make_shared<PackedEntities>(std::make_shared<const PackedSchema>(data.meta, SaveLayouts::Mode::Writing));
    const SaveLayouts& layouts = packed->layouts();
    const std::vector<Ecs::Entity> entities = world.GetAllEntities();
    for (const Ecs::Entity entity : entities) {
        // Opens the entity that the following AddComponent and AddBuffer calls belong to, so it
        // comes before them and also runs for an entity with no saved types.
        packed->AddEntity();
        for (std::size_t i = 0; i < savedTypes.componentTypes.size(); ++i) {
            const TypeDescription& type = *savedTypes.componentTypes[i];
            if (!world.HasComponent(entity, type)) continue;
            const int index = static_cast<int>(i);
            const std::size_t at = packed->AddComponent(index);
            CaptureInto(*packed, layouts.Component(index), type, world.GetComponentDataRaw(entity, type), at, savedTypes);
        }
        for (std::size_t i = 0; i < savedTypes.bufferItemTypes.size(); ++i) {
            const TypeDescription& type = *savedTypes.bufferItemTypes[i];
            if (!world.HasComponent(entity, type)) continue;
            Ecs::UntypedBuffer buffer = world.GetBuffer(entity, type);
            const int index = static_cast<int>(i);
            const SaveLayouts::Layout& layout = layouts.Buffer(index);
            // A negative length counts as no items. An empty buffer still gets its record, so
            // loading gives the entity an empty buffer rather than none.
            const auto items = static_cast<std::size_t>(std::max(buffer.Length(), 0));
            const std::size_t at = packed->AddBuffer(index, items);
            // Items lie one after another at a stride of packedBytes: with 12 bytes per item, the
            // third one starts at at + 24. The stride is the packed size, not the size of the type
            // in memory.
            for (std::size_t item = 0; item < items; ++item)
                CaptureInto(*packed, layout, type, buffer.ElementAddress(static_cast<int>(item)), at + item * layout.packedBytes,
                            savedTypes);
        }
    }
    data.entities = UnversionedEntities(std::move(packed));
    return data;
}

// Sorts a boxed value by what it holds: a primitive stays as it is, an enum becomes its entry's
// name, and a registered struct goes by address to the overload below. Whatever fits none of these
// is logged and becomes the none value.
UnversionedValue UnversioningConverter::FromVersionedToUnversioned(const Reflect::Value& value,
                                                                   const WorldMetaDataUtils& savedTypes)
{
    if (value.IsPrimitive() || value.GetIf<Reflect::Decimal>()) {
        UnversionedValue primitive = FromBoxedPrimitive(value);
        if (!primitive.IsNone()) return primitive;
    } else if (const Reflect::EnumValue* e = value.AsEnumValue(); e != nullptr && e->type != nullptr) {
        if (const auto* entry = e->type->FindEnumEntry(e->value)) return entry->name;
        // A number without a named entry is kept as text, so 7 becomes "7", which ConvertEnumInto
        // parses back to 7.
        return std::to_string(e->value);
    } else if (const TypeDescription* type = value.Description();
               type != nullptr && savedTypes.IsRegisteredStruct(type) && value.Address() != nullptr) {
        return FromVersionedToUnversioned(*type, value.Address(), savedTypes);
    }
    Engine::Debug::LogError(Engine::Format("Cant unversion {0}, type = {1}", value.ToString(), value.TypeName()));
    return {};
}

// Works on the object in place, by its described type. A struct calls CaptureField for each of its
// fields, which comes back here with the field's type, so nested structs become nested field maps.
// The address must hold a live object of exactly this type.
UnversionedValue UnversioningConverter::FromVersionedToUnversioned(const TypeDescription& type, const void* address,
                                                                   const WorldMetaDataUtils& savedTypes)
{
    if (auto kind = savedTypes.PrimitiveKindOfType(&type)) return WorldMetaDataUtils::PrimitiveAt(*kind, address);
    if (type.IsEnum()) {
        const Reflect::Value boxed = type.Box(address);
        const std::int64_t number = boxed.AsEnumValue() ? boxed.AsEnumValue()->value : 0;
        if (const auto* entry = type.FindEnumEntry(number)) return entry->name;
        return std::to_string(number);
    }
    if (savedTypes.IsRegisteredStruct(&type)) {
        FieldMap map;
        const auto& fields = savedTypes.FieldsOf(type);
        map.Reserve(fields.size());
        for (const auto* field : fields) map.Append(field->name, CaptureField(*field, address, savedTypes));
        return map;
    }
    Engine::Debug::LogError(Engine::Format("Cant unversion {0}, type = {1}", SafeText(type, address), type.fullName));
    return {};
}

// References, nullable fields and fields without a described type have no saved form. They are
// logged and given the none value, so the field's name still appears in its map.
UnversionedValue UnversioningConverter::CaptureField(const Reflect::FieldDescription& field, const void* record,
                                                    const WorldMetaDataUtils& savedTypes)
{
    const TypeDescription* declared = field.DeclaredType();
    if (declared == nullptr || field.holdsReference || field.isNullable) {
        Engine::Debug::LogError(
            Engine::Format("Cant unversion {0}, type = {1}", field.name, WorldMetaDataUtils::FieldTypeFullName(field)));
        return {};
    }
    return FromVersionedToUnversioned(*declared, field.Address(record), savedTypes);
}

// Writes one record into space already set aside at position at, choosing by the form the layout
// gives each field. Positions add up through nesting: a struct field at offset 8 of a record at
// 100 is captured at 108, and its own fields count from there.
void UnversioningConverter::CaptureInto(PackedEntities& packed, const SaveLayouts::Layout& layout, const TypeDescription& type,
                                        const void* address, std::size_t at, const WorldMetaDataUtils& savedTypes)
{
    // The layout was made from this type: its fields are the type's, in the same order.
    const auto& fields = savedTypes.FieldsOf(type);
    // Keeps the index inside both lists, since each pass reads fields[i] and layout.fields[i]
    // together.
    const std::size_t count = std::min(fields.size(), layout.fields.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Reflect::FieldDescription& field = *fields[i];
        const SaveLayouts::Field& saved = layout.fields[i];
        const TypeDescription* declared = field.holdsReference || field.isNullable ? nullptr : field.DeclaredType();
        const void* from = declared != nullptr ? FieldAt(field, address) : nullptr;
        // In each case continue moves on to the next field once the value is stored, while break
        // leaves only the switch and falls to the default handling below it. A new form that
        // stores its value must end with continue, or its value would be overwritten by the
        // default.
        switch (saved.form) {
        case SaveLayouts::Form::Primitive:
            // The kinds must be equal because the bytes are copied unconverted, and the number
            // copied comes from the saved kind.
            if (declared != nullptr && savedTypes.PrimitiveKindOfType(declared) == saved.primitive) {
                packed.PutBytes(at + saved.offset, from, SaveLayouts::PackedBytes(saved.primitive));
                continue;
            }
            break;
        case SaveLayouts::Form::Enum:
            if (declared != nullptr && declared->IsEnum()) {
                const Reflect::Value boxed = declared->Box(from);
                packed.PutText(at + saved.offset, declared->EnumValueText(boxed.AsEnumValue() ? boxed.AsEnumValue()->value : 0));
                continue;
            }
            break;
        case SaveLayouts::Form::Record:
            if (declared != nullptr && savedTypes.IsRegisteredStruct(declared)) {
                CaptureInto(packed, packed.layouts().all()[static_cast<std::size_t>(saved.layout)], *declared, from,
                            at + saved.offset, savedTypes);
                continue;
            }
            break;
        case SaveLayouts::Form::Dropped: break;
        }
        // A field the save cannot hold is logged as any capture does; the file gets its default.
        CaptureField(field, address, savedTypes);
        packed.PutDefault(saved, at);
    }
}

// Rebuilds the table that GetType reads, which all conversions share. Primitives are entered under
// their allowed names, and as they come last they win where a name is already taken. The table
// points at descriptions it does not own, and the copy in typesSource lets the single-value
// conversion run later without being handed savedTypes.
void UnversioningConverter::UpdateCurrentTypes(const WorldMetaDataUtils& savedTypes)
{
    types.clear();
    for (const TypeDescription* type : savedTypes.allStructTypes) types[type->fullName] = type;
    for (const TypeDescription* type : savedTypes.enumTypes) types[type->fullName] = type;
    for (const std::string& name : WorldMetaDataUtils::AllowedPrimitiveTypeNames())
        if (const TypeDescription* type = WorldMetaDataUtils::GetPrimitiveType(name, savedTypes.registry())) types[name] = type;
    typesSource = std::make_shared<WorldMetaDataUtils>(savedTypes);
}

// Null for an unknown name, and for every name until UpdateCurrentTypes has filled the table.
const TypeDescription* UnversioningConverter::GetType(std::string_view fullName)
{
    auto it = types.find(std::string(fullName));
    return it == types.end() ? nullptr : it->second;
}

// Decides which fields of a current type are expected in a save. BindRecord leaves the others out,
// and the field counts compared during a rebind rest on that, so a change here changes which old
// saves pass the count check.
bool UnversioningConverter::Savable(const Reflect::FieldDescription& field, const WorldMetaDataUtils& savedTypes)
{
    const TypeDescription* declared = field.DeclaredType();
    if (declared == nullptr || field.holdsReference || field.isNullable) return false;
    return savedTypes.PrimitiveKindOfType(declared).has_value() || savedTypes.IsRegisteredEnum(declared) ||
           savedTypes.IsRegisteredStruct(declared);
}

// Picks the conversion by the target type, not by the saved value. A saved value of the wrong
// shape, such as a number where a struct is expected, throws InvalidCastError. False means that
// the value could not be converted, which leaves that part of the target as it was.
bool UnversioningConverter::ConvertInto(const UnversionedValue& saved, const TypeDescription& type, void* address,
                                        const WorldMetaDataUtils& savedTypes)
{
    // Only the current types take saved values: those of the saved-type registry and its codec.
    const bool known = type.registry == &savedTypes.registry();
    if (auto kind = known ? savedTypes.PrimitiveKindOfType(&type) : std::nullopt)
        return ConvertPrimitiveInto(*kind, saved, type, address);
    if (known && savedTypes.IsRegisteredEnum(&type)) {
        const std::string* name = saved.AsText();
        if (name == nullptr) throw Reflect::InvalidCastError("a saved " + saved.TypeName() + " cannot be a " + type.fullName);
        ConvertEnumInto(*name, type, address);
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

// The name is tried first, so an entry keeps its meaning when its number changes: a saved "Red"
// takes the number Red has now. Text that matches no entry is read as a number, and text that is
// neither throws FormatError.
void UnversioningConverter::ConvertEnumInto(std::string_view name, const TypeDescription& type, void* address)
{
    std::int64_t number = 0;
    if (const auto* entry = type.FindEnumEntry(name)) number = entry->value;
    else if (auto parsed = ParseNumber(name)) number = *parsed;
    else throw Reflect::FormatError("value " + std::string(name) + " does not exist in enum " + type.fullName);
    // Boxing with the enum's own type leaves it to Unbox to store the number in the form the field
    // has.
    type.Unbox(Reflect::Value(Reflect::EnumValue{&type, number}), address);
}

bool UnversioningConverter::ConvertPrimitiveInto(PrimitiveKind kind, const UnversionedValue& saved,
                                                 const TypeDescription& type, void* address)
{
    // None is what a field without a saved form was captured as; the target keeps what it had and
    // the caller hears of the failure.
    if (saved.IsNone()) return false;
    if (!saved.IsPrimitive()) throw Reflect::InvalidCastError("a saved " + saved.TypeName() + " cannot be a " + type.fullName);
    // The quick path for equal kinds. Otherwise the value is boxed and offered to Unbox, as when a
    // saved Int32 meets an Int64 field.
    if (WritePrimitiveAt(kind, saved, address)) return true;
    // The same type or a widening conversion; a narrower field cannot take the saved value.
    try {
        type.Unbox(ToBoxedPrimitive(saved), address);
    } catch (const Reflect::InvalidCastError&) {
        Engine::Debug::LogError(Engine::Format("Cant version {0}, type = {1}", saved.ToString(), type.fullName));
        return false;
    }
    return true;
}

// Lists the fields that can be loaded, with their declared types and primitive kinds looked up
// ahead, so that this need not be repeated for each value. The pointers lead into the type
// descriptions, which must outlive the binding.
UnversioningConverter::RecordBinding UnversioningConverter::BindRecord(const TypeDescription& type,
                                                                     const WorldMetaDataUtils& savedTypes)
{
    RecordBinding binding;
    binding.type = &type;
    for (const auto* field : savedTypes.FieldsOf(type)) {
        if (!Savable(*field, savedTypes)) continue;
        const TypeDescription* declared = field->DeclaredType();
        std::optional<PrimitiveKind> primitive;
        // Left empty for a type from another registry, which sends the field through ConvertInto;
        // that makes the same registry check and logs the refusal.
        if (declared->registry == &savedTypes.registry()) primitive = savedTypes.PrimitiveKindOfType(declared);
        binding.fields.push_back({field, declared, primitive});
    }
    return binding;
}

// Goes by the current type's fields, so a saved field that no longer exists is passed over here. A
// current field missing from the save throws instead, because there is no component-style log path
// for nested structs and buffer items.
bool UnversioningConverter::ConvertFieldsInto(const FieldMap& saved, const RecordBinding& binding, void* address,
                                              const WorldMetaDataUtils& savedTypes)
{
    bool converted = true;
    for (const FieldBinding& bound : binding.fields) {
        const UnversionedValue* entry = saved.Find(bound.field->name);
        if (entry == nullptr)
            throw Reflect::FormatError("field " + bound.field->name + " of " + binding.type->fullName + " is not in the save");
        void* at = bound.field->Address(address);
        const bool ok = bound.primitive ? ConvertPrimitiveInto(*bound.primitive, *entry, *bound.declared, at)
                                        : ConvertInto(*entry, *bound.declared, at, savedTypes);
        // A failed field does not stop the loop, so the remaining fields are still filled and
        // their own problems logged.
        converted = ok && converted;
    }
    return converted;
}

bool UnversioningConverter::ConvertRecordInto(const FieldMap& saved, const TypeDescription& type, void* address,
                                              const WorldMetaDataUtils& savedTypes)
{
    // A nested value that cannot be converted keeps its default and fails the whole record, so
    // the loss is reported rather than silent.
    return ConvertFieldsInto(saved, BindRecord(type, savedTypes), address, savedTypes);
}

// Converts one value on its own, using the types and typesSource left by the last
// UpdateCurrentTypes; before the first one it can only log and return an empty Value. The object
// is built in zeroed scratch memory, then boxed.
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

// Returns false if anything was logged as lost, though the entities and all that could be
// converted are still in the world. The table of current types must be fresh before any binding is
// made, since bindings find their types through it.
bool UnversioningConverter::UnversionedToVersioned(const UnversionedWorldData& unversionedWorld, Ecs::World& world,
                                                   const WorldMetaDataUtils& savedTypes)
{
    UpdateCurrentTypes(savedTypes);
    bool result = true;
    // The list is taken first and then destroyed as a whole, before the first saved entity is
    // created, so new entities are never among those removed.
    const std::vector<Ecs::Entity> existing = world.GetAllEntities();
    world.DestroyEntities(existing);
    Bindings components(savedTypes, false);
    Bindings buffers(savedTypes, true);
    // Packed entities are bound per saved layout, by its index.
    const UnversionedEntities& entities = unversionedWorld.entities;
    const PackedEntities* packed = entities.packed();
    // Sized by the number of layouts up front, because RebindPacked uses a record's layout index
    // directly as the position here. Without packed entities both lists stay empty and are not
    // used.
    std::vector<PackedBinding> packedComponents(packed ? static_cast<std::size_t>(packed->layouts().componentCount()) : 0);
    std::vector<PackedBinding> packedBuffers(packed ? static_cast<std::size_t>(packed->layouts().bufferCount()) : 0);
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const Ecs::Entity entity = world.CreateEntity();
        const UnversionedEntity* saved = entities.NamedOrNull(i);
        // A null here means the entity is still in packed form, so packed is not null on this
        // path. One world may hold both kinds, which is why the choice is made for each entity.
        if (saved == nullptr) {
            // The call stands to the left of && so that it runs even when result is already false.
            // The other way round, one failure would leave all later entities empty.
            result = RebindPacked(world, entity, *packed, i, packedComponents, packedBuffers, savedTypes) && result;
            continue;
        }
        std::size_t position = 0;
        for (const auto& [name, fields] : saved->components)
            result = RebindComponent(world, entity, name, fields, components.Of(name, position++), savedTypes) && result;
        // Buffers have their own Bindings with their own remembered positions, so their count
        // starts again at zero.
        position = 0;
        for (const auto& [name, items] : saved->buffers)
            result = RebindBuffer(world, entity, name, items, buffers.Of(name, position++), savedTypes) && result;
    }
    return result;
}

// A missing type or a different field count leaves the component off the entity. With equal
// counts, a renamed field shows up by name: a save with x, y against a current x, z logs z, and
// the component is still added, with y ignored and z zero.
bool UnversioningConverter::RebindComponent(Ecs::World& world, Ecs::Entity entity, const std::string& name,
                                            const FieldMap& saved, const RecordBinding& binding,
                                            const WorldMetaDataUtils& savedTypes)
{
    if (binding.type == nullptr) {
        Engine::Debug::LogError("componentType " + name + " does not exist in current version");
        return false;
    }
    const TypeDescription& type = *binding.type;
    if (binding.fields.size() != saved.size()) {
        Engine::Debug::LogError("componentType " + name + " fileds count changed " +
                                Engine::Format("({0} in curr version, {1} in save)", binding.fields.size(), saved.size()));
        return false;
    }
    bool result = true;
    // Filled completely before the component is added, so a conversion that throws leaves no
    // half-filled component on the entity.
    Scratch value(type);
    for (const FieldBinding& bound : binding.fields) {
        const UnversionedValue* entry = saved.Find(bound.field->name);
        if (entry == nullptr) {
            Engine::Debug::LogError("field " + bound.field->name + " does not exist in component " + name);
            result = false;
            continue;
        }
        void* at = bound.field->Address(value.data());
        const bool converted = bound.primitive ? ConvertPrimitiveInto(*bound.primitive, *entry, *bound.declared, at)
                                               : ConvertInto(*entry, *bound.declared, at, savedTypes);
        if (!converted) {
            Engine::Debug::LogError(Engine::Format("value {0} of field {1} of component {2} cant be converted to versioned",
                                                   entry->ToString(), bound.field->name, name));
            result = false;
        }
    }
    world.AddComponent(entity, type);
    // The address is asked for only after AddComponent, as the entity has no storage for this type
    // before that.
    std::memcpy(world.GetComponentDataRaw(entity, type), value.data(), type.size);
    return result;
}

// Unlike components, buffers have no field count check: extra saved fields are ignored, and a
// missing one throws from ConvertFieldsInto. Each item starts from fresh zeroed memory, so nothing
// of one item carries over into the next.
bool UnversioningConverter::RebindBuffer(Ecs::World& world, Ecs::Entity entity, const std::string& name,
                                         const std::vector<FieldMap>& saved, const RecordBinding& binding,
                                         const WorldMetaDataUtils& savedTypes)
{
    if (binding.type == nullptr) {
        Engine::Debug::LogError("buffer " + name + " does not exist in current version");
        return false;
    }
    const TypeDescription& type = *binding.type;
    Ecs::UntypedBuffer buffer = world.AddBuffer(entity, type);
    bool result = true;
    for (const FieldMap& item : saved) {
        Scratch element(type);
        if (!ConvertFieldsInto(item, binding, element.data(), savedTypes)) {
            Engine::Debug::LogError(Engine::Format("value {0} of buffer {1} cant be converted to versioned",
                                                   DebugText(item, 0), name));
            result = false;
        }
        // Added even when part of it failed, so that the buffer keeps its length and the later
        // items keep their index.
        buffer.AddRaw(element.data());
    }
    return result;
}

// Matches the current type's loadable fields to the saved ones by name, so their order may differ
// between save and program. It runs once per layout and role in a rebind.
UnversioningConverter::PackedBinding UnversioningConverter::BindPacked(const SaveLayouts::Layout& layout, bool buffer,
                                                                     const WorldMetaDataUtils& savedTypes)
{
    PackedBinding binding;
    binding.bound = true;
    const TypeDescription* type = GetType(layout.meta->fullName);
    if (type == nullptr || !(buffer ? savedTypes.IsBufferItemType(type) : savedTypes.IsComponentType(type))) return binding;
    binding.type = type;
    for (const FieldBinding& current : BindRecord(*type, savedTypes).fields) {
        PackedBinding::Field field{current.field, current.declared, current.primitive, nullptr, false};
        for (const SaveLayouts::Field& saved : layout.fields) {
            // A dropped field counts as not saved, just as keptFields is the count RebindPacked
            // compares with.
            if (saved.form == SaveLayouts::Form::Dropped || !SameText(*saved.name, current.field->name)) continue;
            field.saved = &saved;
            // An empty current.primitive equals no saved kind, so only a true primitive of the
            // same kind is marked for copying.
            field.copy = saved.form == SaveLayouts::Form::Primitive && current.primitive == saved.primitive;
            break;
        }
        // Added even without a saved match, so that the field count stays that of the current type
        // and ConvertPackedInto can report the field.
        binding.fields.push_back(field);
    }
    return binding;
}

// The packed counterpart of the field loops in RebindComponent and ConvertFieldsInto. logComponent
// chooses between their manners: with a component name, a missing field is logged and the rest
// goes on; with null, as for buffer items, it throws.
bool UnversioningConverter::ConvertPackedInto(const PackedEntities& packed, std::size_t at, const PackedBinding& binding,
                                              void* address, const std::string* logComponent,
                                              const WorldMetaDataUtils& savedTypes)
{
    bool converted = true;
    for (const PackedBinding::Field& bound : binding.fields) {
        void* to = FieldAt(*bound.field, address);
        if (bound.saved == nullptr) {
            if (logComponent == nullptr)
                throw Reflect::FormatError("field " + bound.field->name + " of " + binding.type->fullName + " is not in the save");
            Engine::Debug::LogError("field " + bound.field->name + " does not exist in component " + *logComponent);
            converted = false;
            continue;
        }
        // Offsets count from the start of the record: a field at offset 8 of a record at 120 is
        // read at 128.
        const std::size_t from = at + bound.saved->offset;
        if (bound.copy) {
            std::memcpy(to, packed.Bytes(from), SaveLayouts::PackedBytes(*bound.primitive));
            continue;
        }
        // Reads the enum's text straight from the packed data, without building a named value for
        // it. The registry and enum checks are those of ConvertInto, so a type it would refuse
        // still goes there.
        if (bound.saved->form == SaveLayouts::Form::Enum && bound.declared->registry == &savedTypes.registry() &&
            savedTypes.IsRegisteredEnum(bound.declared)) {
            ConvertEnumInto(packed.Text(from), *bound.declared, to);
            continue;
        }
        // Anything else goes the way of a named value, with the same checks and messages.
        const UnversionedValue entry = packed.NamedField(*bound.saved, at);
        const bool ok = bound.primitive ? ConvertPrimitiveInto(*bound.primitive, entry, *bound.declared, to)
                                        : ConvertInto(entry, *bound.declared, to, savedTypes);
        if (!ok && logComponent != nullptr)
            Engine::Debug::LogError(Engine::Format("value {0} of field {1} of component {2} cant be converted to versioned",
                                                   entry.ToString(), bound.field->name, *logComponent));
        converted = ok && converted;
    }
    return converted;
}

// Does for a packed entity what RebindComponent and RebindBuffer do for a named one, with the same
// results and messages. The binding lists belong to the caller and fill up as layouts are first
// met, so later entities find their bindings ready.
bool UnversioningConverter::RebindPacked(Ecs::World& world, Ecs::Entity entity, const PackedEntities& packed,
                                         std::size_t index, std::vector<PackedBinding>& components,
                                         std::vector<PackedBinding>& buffers, const WorldMetaDataUtils& savedTypes)
{
    const SaveLayouts& layouts = packed.layouts();
    const PackedEntities::Entity& saved = packed.entity(index);
    bool result = true;
    for (std::size_t i = 0; i < saved.components; ++i) {
        // Records of all entities share one list, and an entity owns a run of it: with
        // firstComponent 10 and three components, its records are 10, 11 and 12.
        const PackedEntities::Record& record = packed.component(saved.firstComponent + i);
        const SaveLayouts::Layout& layout = layouts.Component(record.layout);
        PackedBinding& binding = components[static_cast<std::size_t>(record.layout)];
        if (!binding.bound) binding = BindPacked(layout, false, savedTypes);
        const std::string& name = layout.meta->fullName;
        if (binding.type == nullptr) {
            Engine::Debug::LogError("componentType " + name + " does not exist in current version");
            result = false;
            continue;
        }
        // keptFields is compared rather than the full number of layout fields, because dropped
        // ones hold nothing to load. Equal counts do not prove equal names; ConvertPackedInto
        // finds those differences.
        if (binding.fields.size() != layout.keptFields) {
            Engine::Debug::LogError("componentType " + name + " fileds count changed " +
                                    Engine::Format("({0} in curr version, {1} in save)", binding.fields.size(), layout.keptFields));
            result = false;
            continue;
        }
        const TypeDescription& type = *binding.type;
        Scratch value(type);
        // Even a false result goes on to add the component, with the failed fields left at zero.
        result = ConvertPackedInto(packed, record.at, binding, value.data(), &name, savedTypes) && result;
        world.AddComponent(entity, type);
        std::memcpy(world.GetComponentDataRaw(entity, type), value.data(), type.size);
    }
    for (std::size_t i = 0; i < saved.buffers; ++i) {
        const PackedEntities::Record& record = packed.buffer(saved.firstBuffer + i);
        const SaveLayouts::Layout& layout = layouts.Buffer(record.layout);
        PackedBinding& binding = buffers[static_cast<std::size_t>(record.layout)];
        if (!binding.bound) binding = BindPacked(layout, true, savedTypes);
        if (binding.type == nullptr) {
            Engine::Debug::LogError("buffer " + layout.meta->fullName + " does not exist in current version");
            result = false;
            continue;
        }
        const TypeDescription& type = *binding.type;
        Ecs::UntypedBuffer buffer = world.AddBuffer(entity, type);
        for (std::size_t item = 0; item < record.count; ++item) {
            // The same stride the capture used when it laid the items out, so the two must change
            // together.
            const std::size_t at = record.at + item * layout.packedBytes;
            Scratch element(type);
            if (!ConvertPackedInto(packed, at, binding, element.data(), nullptr, savedTypes)) {
                // The named form of the item is built only here, for the message, so items that
                // convert cleanly do not pay for it.
                Engine::Debug::LogError(Engine::Format("value {0} of buffer {1} cant be converted to versioned",
                                                       DebugText(packed.NamedValue(layout, at), 0), layout.meta->fullName));
                result = false;
            }
            buffer.AddRaw(element.data());
        }
    }
    return result;
}

// The type is an ordinary argument, so one function serves all component types. It captures
// nothing and may be kept and called at any time.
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
    // Two spaces per level, built once per depth and then reused: depth 3 gives six spaces. A
    // negative depth is treated as zero and gives an empty indent, which avoids a huge length from
    // the cast to size_t.
    if (it == indents.end()) it = indents.emplace(depth, std::string(static_cast<std::size_t>(std::max(depth, 0)) * 2, ' ')).first;
    return it->second;
}

std::string UnversioningConverter::ToString(const FieldMap& map, int depth) { return DebugText(map, depth); }
std::string UnversioningConverter::ToString(const UnversionedValue& value, int depth) { return DebugText(value, depth); }

} // namespace HalvornTools::ECSGame::DataMigration
