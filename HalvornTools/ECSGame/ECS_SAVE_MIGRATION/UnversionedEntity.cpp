#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.h"

#include "platform/engine/Log.h"
#include "platform/reflect/Errors.h"

#include <algorithm>

namespace HalvornTools::ECSGame::DataMigration {

using Layout = SaveLayouts::Layout;
using Form = SaveLayouts::Form;

namespace {

// A count read from the file, checked against the bytes left: every item takes at least
// minBytes, so a larger count can only end early, and is refused before anything is built.
std::int32_t ReadCount(Reflect::BinaryReader& br, std::size_t minBytes, const char* what)
{
    const std::int32_t count = br.ReadInt32();
    if (count <= 0) return 0;
    if (minBytes == 0) {
        if (count > UnversionedEntity::kMaxEmptyItems)
            throw Reflect::FormatError(std::string("too many ") + what + " without content: " + std::to_string(count));
        return count;
    }
    if (static_cast<std::size_t>(count) > br.Remaining() / minBytes)
        throw Reflect::EndOfStreamError("Unable to read beyond the end of the stream.");
    return count;
}

void WriteDefault(const Layout& layout, Reflect::BinaryWriter& bw, const SaveLayouts& layouts);

void WriteDefaultField(const SaveLayouts::Field& field, Reflect::BinaryWriter& bw, const SaveLayouts& layouts)
{
    switch (field.form) {
    case Form::Record: WriteDefault(layouts.all()[static_cast<std::size_t>(field.layout)], bw, layouts); break;
    // The number 0, which the converter reads back as the enum's zero value.
    case Form::Enum: bw.WriteString("0"); break;
    case Form::Primitive:
        WorldMetaDataUtils::WritePrimitive(bw, field.primitive, WorldMetaDataUtils::DefaultPrimitive(field.primitive));
        break;
    case Form::Dropped: break;
    }
}

void WriteDefault(const Layout& layout, Reflect::BinaryWriter& bw, const SaveLayouts& layouts)
{
    for (const auto& field : layout.fields) WriteDefaultField(field, bw, layouts);
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

void UnversionedEntity::WriteUnversioned(const FieldMap& value, const Layout& layout, Reflect::BinaryWriter& bw,
                                         const SaveLayouts& layouts)
{
    for (const auto& field : layout.fields) {
        if (field.form == Form::Dropped) continue;
        const UnversionedValue* fieldValue = value.Find(*field.name);
        if (fieldValue == nullptr || fieldValue->IsNone()) {
            if (fieldValue == nullptr)
                Engine::Debug::LogError("field " + *field.name + " of " + layout.meta->fullName +
                                        " has no value, saved as its default");
            WriteDefaultField(field, bw, layouts);
            continue;
        }
        switch (field.form) {
        case Form::Record: {
            const FieldMap* nested = fieldValue->AsFieldMap();
            if (nested == nullptr)
                throw Reflect::InvalidCastError("field " + *field.name + " of " + layout.meta->fullName + " holds " +
                                                fieldValue->TypeName() + " where a " + *field.typeName + " is saved");
            WriteUnversioned(*nested, layouts.all()[static_cast<std::size_t>(field.layout)], bw, layouts);
            break;
        }
        case Form::Enum: {
            const std::string* text = fieldValue->AsText();
            if (text == nullptr)
                throw Reflect::InvalidCastError("field " + *field.name + " of " + layout.meta->fullName + " holds " +
                                                fieldValue->TypeName() + " where the name of a " + *field.typeName +
                                                " is saved");
            bw.WriteString(*text);
            break;
        }
        case Form::Primitive: WorldMetaDataUtils::WritePrimitive(bw, field.primitive, *fieldValue); break;
        case Form::Dropped: break;
        }
    }
}

FieldMap UnversionedEntity::ReadUnversioned(const Layout& layout, Reflect::BinaryReader& br, const SaveLayouts& layouts)
{
    FieldMap map;
    map.Reserve(layout.fields.size());
    for (const auto& field : layout.fields) {
        switch (field.form) {
        case Form::Record:
            map.Append(*field.name, ReadUnversioned(layouts.all()[static_cast<std::size_t>(field.layout)], br, layouts));
            break;
        case Form::Enum: map.Append(*field.name, br.ReadString()); break;
        case Form::Primitive: map.Append(*field.name, WorldMetaDataUtils::ReadPrimitive(br, field.primitive)); break;
        case Form::Dropped: break;
        }
    }
    return map;
}

void UnversionedEntity::WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                         Reflect::BinaryWriter& bw, const WorldMetaData& meta)
{
    SaveLayouts layouts(meta, SaveLayouts::Mode::Writing);
    WriteUnversioned(value, layouts.Of(valueMeta), bw, layouts);
}

FieldMap UnversionedEntity::ReadUnversioned(const SerializedStructMetaData& valueMeta, Reflect::BinaryReader& br,
                                            const WorldMetaData& meta)
{
    SaveLayouts layouts(meta, SaveLayouts::Mode::Reading);
    return ReadUnversioned(layouts.Of(valueMeta), br, layouts);
}

void UnversionedEntity::Write(Reflect::BinaryWriter& bw, const WorldMetaData& meta) const
{
    Write(bw, SaveLayouts(meta, SaveLayouts::Mode::Writing));
}

void UnversionedEntity::Read(Reflect::BinaryReader& br, const WorldMetaData& meta)
{
    Read(br, SaveLayouts(meta, SaveLayouts::Mode::Reading));
}

void UnversionedEntity::Write(Reflect::BinaryWriter& bw, const SaveLayouts& layouts) const
{
    // In metadata order; a type the metadata does not list cannot be written.
    std::vector<std::pair<int, const FieldMap*>> found;
    for (const auto& [name, map] : components) {
        const int index = layouts.ComponentIndex(name);
        if (index < 0) Engine::Debug::LogError("component " + name + " is not in the save's metadata, it is not saved");
        else found.emplace_back(index, &map);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bw.WriteInt32(static_cast<std::int32_t>(found.size()));
    for (const auto& [index, map] : found) {
        bw.WriteInt32(index);
        WriteUnversioned(*map, layouts.Component(index), bw, layouts);
    }

    std::vector<std::pair<int, const std::vector<FieldMap>*>> foundBuffers;
    for (const auto& [name, items] : buffers) {
        const int index = layouts.BufferIndex(name);
        if (index < 0) Engine::Debug::LogError("buffer " + name + " is not in the save's metadata, it is not saved");
        else foundBuffers.emplace_back(index, &items);
    }
    std::sort(foundBuffers.begin(), foundBuffers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bw.WriteInt32(static_cast<std::int32_t>(foundBuffers.size()));
    for (const auto& [index, items] : foundBuffers) {
        bw.WriteInt32(index);
        bw.WriteInt32(static_cast<std::int32_t>(items->size()));
        for (const FieldMap& item : *items) WriteUnversioned(item, layouts.Buffer(index), bw, layouts);
    }
}

void UnversionedEntity::Read(Reflect::BinaryReader& br, const SaveLayouts& layouts)
{
    components.clear();
    const std::int32_t componentCount = ReadCount(br, 4, "components");
    for (std::int32_t i = 0; i < componentCount; ++i) {
        const std::int32_t index = br.ReadInt32();
        if (index < 0 || index >= layouts.componentCount())
            throw Reflect::FormatError("component layout index " + std::to_string(index) + " is outside the " +
                                       std::to_string(layouts.componentCount()) + " saved components");
        const Layout& layout = layouts.Component(index);
        if (components.Contains(layout.meta->fullName))
            throw Reflect::FormatError("component " + layout.meta->fullName + " is saved twice for one entity");
        components.Set(layout.meta->fullName, ReadUnversioned(layout, br, layouts));
    }

    buffers.clear();
    const std::int32_t bufferCount = ReadCount(br, 8, "buffers");
    for (std::int32_t i = 0; i < bufferCount; ++i) {
        const std::int32_t index = br.ReadInt32();
        if (index < 0 || index >= layouts.bufferCount())
            throw Reflect::FormatError("buffer layout index " + std::to_string(index) + " is outside the " +
                                       std::to_string(layouts.bufferCount()) + " saved buffers");
        const Layout& layout = layouts.Buffer(index);
        if (buffers.Contains(layout.meta->fullName))
            throw Reflect::FormatError("buffer " + layout.meta->fullName + " is saved twice for one entity");
        std::vector<FieldMap>& items = buffers.Set(layout.meta->fullName, {});
        const std::int32_t itemCount = ReadCount(br, layout.minBytes, "buffer items");
        for (std::int32_t item = 0; item < itemCount; ++item) items.push_back(ReadUnversioned(layout, br, layouts));
    }
}

bool UnversionedEntity::HasComponent(std::string_view componentName) const
{
    return std::any_of(components.begin(), components.end(),
                       [&](const auto& entry) { return EndsWith(entry.first, componentName); });
}

bool UnversionedEntity::HasBuffer(std::string_view bufferName) const
{
    return std::any_of(buffers.begin(), buffers.end(), [&](const auto& entry) { return EndsWith(entry.first, bufferName); });
}

} // namespace HalvornTools::ECSGame::DataMigration
