/*
 * Writes entities and single records in the save format and reads them back, guided by layouts
 * taken from the metadata. When writing, FindInMeta turns type names into metadata indexes, and
 * WriteUnversioned then walks each layout, recursing into nested records. Reading is handed to
 * PackedEntities, whose result comes back in named form. No field name or tag is written before a
 * value here, so each field that is not dropped must put out something, or the fields after it
 * would be read from the wrong place. Overloads taking WorldMetaData build layouts for one call;
 * those taking SaveLayouts use the caller's.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/PackedEntities.h"

#include "platform/engine/Log.h"
#include "platform/reflect/Errors.h"

#include <algorithm>

namespace HalvornTools::ECSGame::DataMigration {

using Layout = SaveLayouts::Layout;
using Form = SaveLayouts::Form;

namespace {

// Declared ahead because the two functions call each other: the default of a nested record is the
// defaults of its own fields, in layout order.
void WriteDefault(const Layout& layout, Reflect::BinaryWriter& bw, const SaveLayouts& layouts);

void WriteDefaultField(const SaveLayouts::Field& field, Reflect::BinaryWriter& bw, const SaveLayouts& layouts)
{
    switch (field.form) {
    case Form::Record: WriteDefault(layouts.all()[static_cast<std::size_t>(field.layout)], bw, layouts); break;
    // The number 0, which the converter reads back as the enum's zero value.
    case Form::Enum: bw.WriteString("0"); break;
    case Form::Primitive:
        // The same codec call as for a real value, with the same primitive kind, so a default
        // takes the form a reader of that kind expects.
        WorldMetaDataUtils::WritePrimitive(bw, field.primitive, WorldMetaDataUtils::DefaultPrimitive(field.primitive));
        break;
    case Form::Dropped: break;
    }
}

void WriteDefault(const Layout& layout, Reflect::BinaryWriter& bw, const SaveLayouts& layouts)
{
    for (const auto& field : layout.fields) WriteDefaultField(field, bw, layouts);
}

// An entity's saved types found in the metadata: a few kept on the stack (left uninitialised,
// as they are written before they are read), more on the heap; then sorted by their index.
template <class T> class FoundList {
public:
    // The pointer refers into the entity's own list, so that list must not change while the found
    // items are in use.
    struct Item {
        int first;
        const T* second;
    };
    void push_back(int index, const T* value)
    {
        // Compares with the last index only. Pushing 3, 5, 4 clears the flag at 4, and it stays
        // cleared whatever follows.
        sorted_ = sorted_ && (size_ == 0 || begin()[size_ - 1].first < index);
        if (heap_.empty() && size_ < kInline) {
            inline_[size_++] = Item{index, value};
            return;
        }
        // The 17th item moves the 16 inline ones to the heap. From then on a non-empty heap_ marks
        // it as the storage in use, which begin() relies on.
        if (heap_.empty()) heap_.assign(inline_, inline_ + size_);
        heap_.push_back(Item{index, value});
        ++size_;
    }
    std::size_t size() const { return size_; }
    const Item* begin() const { return heap_.empty() ? inline_ : heap_.data(); }
    const Item* end() const { return begin() + size_; }
    void SortByIndex()
    {
        // Entities list their types in metadata order, so the list is usually sorted already.
        if (sorted_) return;
        Item* first = heap_.empty() ? inline_ : heap_.data();
        // Indexes are distinct: any sort gives the same order.
        std::sort(first, first + size_, [](const Item& a, const Item& b) { return a.first < b.first; });
    }

private:
    static constexpr std::size_t kInline = 16;
    Item inline_[kInline];
    std::vector<Item> heap_;
    std::size_t size_ = 0;
    bool sorted_ = true;
};

// The metadata index of every entry of an entity's list; the index after the last one found is
// tried first, as entities list their types in metadata order.
template <class T, class IndexOf>
void FindInMeta(const NamedList<T>& list, FoundList<T>& found, const char* what, const IndexOf& indexOf)
{
    // A type found at index 4 makes 5 the hint for the next name. A name that is not found leaves
    // the hint as it was.
    int next = 0;
    for (const auto& [name, value] : list) {
        const int index = indexOf(name, next);
        if (index < 0) {
            Engine::Debug::LogError(std::string(what) + " " + name + " is not in the save's metadata, it is not saved");
            continue;
        }
        found.push_back(index, &value);
        next = index + 1;
    }
}

bool EndsWith(std::string_view text, std::string_view end)
{
    // The size check must come first, or the subtraction would wrap around for a text shorter than
    // the ending. "Game.MaxHealth" ends with "Health" too, and an empty ending matches any text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

void UnversionedEntity::WriteUnversioned(const FieldMap& value, const Layout& layout, Reflect::BinaryWriter& bw,
                                         const SaveLayouts& layouts)
{
    // Maps are usually in layout order, so the entry after the last one found is tried first.
    std::size_t next = 0;
    for (const auto& field : layout.fields) {
        // A dropped field puts out no bytes and logs nothing, even when the map has a value for
        // it.
        if (field.form == Form::Dropped) continue;
        const std::size_t at = value.IndexOf(*field.name, next);
        const UnversionedValue* fieldValue = at < value.size() ? &value.ValueAt(at) : nullptr;
        // Only a hit moves the hint. With layout a, b, c and map a, c, finding a sets it to 1; b
        // is absent and leaves it at 1, where c is then found at once.
        if (fieldValue != nullptr) next = at + 1;
        // A missing field and one holding none both get the default, but only the missing one is
        // logged.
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
            // By the time this throws, the fields before this one have already been written to bw.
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
            // The text is written as it stands; numbers in text form, like the default "0", take
            // the same form in the file.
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
    return PackedEntities(layouts).ReadNamedValue(layout, br);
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
    // The budget is taken from the bytes still unread, so it must be set before the read consumes
    // any. The layout is charged before the read as well.
    layouts.BudgetFor(br.Remaining());
    const Layout& layout = layouts.Of(valueMeta);
    layouts.Charge(layout);
    return ReadUnversioned(layout, br, layouts);
}

void UnversionedEntity::Write(Reflect::BinaryWriter& bw, const WorldMetaData& meta) const
{
    // The temporary layouts live until the end of this full expression, so the reference stays
    // valid for the whole call.
    Write(bw, SaveLayouts(meta, SaveLayouts::Mode::Writing));
}

void UnversionedEntity::Read(Reflect::BinaryReader& br, const WorldMetaData& meta)
{
    SaveLayouts layouts(meta, SaveLayouts::Mode::Reading);
    layouts.BudgetFor(br.Remaining());
    Read(br, layouts);
}

void UnversionedEntity::Write(Reflect::BinaryWriter& bw, const SaveLayouts& layouts) const
{
    // In metadata order; a type the metadata does not list cannot be written.
    FoundList<FieldMap> found;
    FindInMeta(components, found, "component", [&](const std::string& name, int hint) { return layouts.ComponentIndex(name, hint); });
    found.SortByIndex();
    // The count comes from the found list, not from components, since types missing from the
    // metadata are skipped. Components with indexes 2 and 0 are written as count 2, then 0 and its
    // fields, then 2 and its fields.
    bw.WriteInt32(static_cast<std::int32_t>(found.size()));
    for (const auto& [index, map] : found) {
        bw.WriteInt32(index);
        WriteUnversioned(*map, layouts.Component(index), bw, layouts);
    }

    FoundList<std::vector<FieldMap>> foundBuffers;
    FindInMeta(buffers, foundBuffers, "buffer", [&](const std::string& name, int hint) { return layouts.BufferIndex(name, hint); });
    foundBuffers.SortByIndex();
    bw.WriteInt32(static_cast<std::int32_t>(foundBuffers.size()));
    for (const auto& [index, items] : foundBuffers) {
        bw.WriteInt32(index);
        // An empty buffer still writes its index and a count of 0, so it is kept apart from a
        // buffer the entity does not have.
        bw.WriteInt32(static_cast<std::int32_t>(items->size()));
        const Layout& layout = layouts.Buffer(index);
        for (const FieldMap& item : *items) WriteUnversioned(item, layout, bw, layouts);
    }
}

void UnversionedEntity::Read(Reflect::BinaryReader& br, const SaveLayouts& layouts)
{
    // Read as a world reads its entities, then named.
    PackedEntities read(layouts);
    // The bytes go into a separate object first, so an exception thrown here leaves this entity
    // unchanged. The record just read is entity 0 of that object.
    read.ReadEntity(br);
    *this = read.Named(0);
}

bool UnversionedEntity::HasComponent(std::string_view componentName) const
{
    // Matching by ending lets callers leave out the namespace; an empty text is true for any
    // entity with at least one component.
    return std::any_of(components.begin(), components.end(),
                       [&](const auto& entry) { return EndsWith(entry.first, componentName); });
}

bool UnversionedEntity::HasBuffer(std::string_view bufferName) const
{
    return std::any_of(buffers.begin(), buffers.end(), [&](const auto& entry) { return EndsWith(entry.first, bufferName); });
}

} // namespace HalvornTools::ECSGame::DataMigration
