/*
 * Keeps the entities of a saved world as packed bytes. Read decodes a stream into one value
 * buffer, one text buffer and flat lists of records; Write encodes one entity again, and Named
 * expands one into values keyed by name. A record holds its layout index and its offset in
 * values_, and the schema's layouts tell how to interpret the bytes there. A text takes eight
 * bytes in values_: its offset and length in texts_. Since values_ can move when it grows, records
 * keep offsets, and pointers are formed only once room has been taken.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/PackedEntities.h"

#include "platform/reflect/Errors.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace HalvornTools::ECSGame::DataMigration {

using Layout = SaveLayouts::Layout;
using Step = SaveLayouts::Step;

// Packed numbers are the file's bytes, copied to and from live records as they are.
static_assert(std::endian::native == std::endian::little, "packed save values assume a little-endian host");
// ReadValue and WriteValue copy a decimal as its memory image, so its size is part of the packed
// form.
static_assert(sizeof(Reflect::Decimal) == 16);

namespace {

// Every entity record takes at least its two counts.
constexpr std::size_t kMinEntityBytes = 8;

// Copies instead of casting the pointer, because a packed offset need not be aligned for T.
template <class T> T Load(const std::uint8_t* at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

[[noreturn]] void ThrowEndOfStream() { throw Reflect::EndOfStreamError("Unable to read beyond the end of the stream."); }

// A count read from a save, checked against the bytes left: every item takes at least
// minBytes, so a larger count can only end early, and is refused before anything is built.
// A count of zero or less is no items.
std::int32_t ReadCount(Reflect::BinaryReader& br, std::size_t minBytes)
{
    const std::int32_t count = br.ReadInt32();
    if (count <= 0) return 0;
    // A product, not a quotient: a division would cost more than the rest of a small record.
    std::size_t bytes = 0;
    // An overflowing product could wrap to a small number and pass, so overflow counts as too
    // large. A count of 1000 with minBytes 8 needs 8000 bytes and throws if only 500 are left.
    if (__builtin_mul_overflow(static_cast<std::size_t>(count), minBytes, &bytes) || bytes > br.Remaining())
        ThrowEndOfStream();
    return count;
}

} // namespace

// The schema must not be null, as it is dereferenced here. layouts_ points into it, and the shared
// pointer held in schema_ keeps that target alive. schema_ has to be initialized before layouts_.
PackedEntities::PackedEntities(std::shared_ptr<const PackedSchema> schema)
    : schema_(std::move(schema)), layouts_(&schema_->layouts)
{
}

// The view points into texts_, and a later PutText may move that buffer, so a caller that keeps
// the text must copy it, as NamedField does.
std::string_view PackedEntities::Text(std::size_t at) const
{
    const auto offset = Load<std::uint32_t>(values_.data() + at);
    const auto length = Load<std::uint32_t>(values_.data() + at + 4);
    return std::string_view(texts_).substr(offset, length);
}

void PackedEntities::PutText(std::size_t at, std::string_view text)
{
    // Offset and length are stored in 32 bits each. The check precedes the append, so a refused
    // text leaves the buffers unchanged.
    if (texts_.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw Reflect::FormatError("the saved texts of one world exceed 4 GiB");
    const auto offset = static_cast<std::uint32_t>(texts_.size());
    const auto length = static_cast<std::uint32_t>(text.size());
    texts_.append(text);
    Put(at, offset);
    Put(at + 4, length);
}

void PackedEntities::PutDefault(const SaveLayouts::Field& field, std::size_t recordAt)
{
    // Nested offsets count from the start of their own record, so this position becomes the base
    // of the recursion: a record at 100, a field at 16 and a nested field at 4 give 120.
    const std::size_t at = recordAt + field.offset;
    switch (field.form) {
    case SaveLayouts::Form::Record:
        for (const auto& nested : layouts().all()[static_cast<std::size_t>(field.layout)].fields) PutDefault(nested, at);
        break;
    // The number 0, which the converter reads back as the enum's zero value.
    case SaveLayouts::Form::Enum: PutText(at, "0"); break;
    case SaveLayouts::Form::Primitive: std::memset(values_.data() + at, 0, SaveLayouts::PackedBytes(field.primitive)); break;
    case SaveLayouts::Form::Dropped: break;
    }
}


void PackedEntities::Grow(std::size_t bytes)
{
    // The vector's size is the room available and used_ the part taken. Doubling keeps repeated
    // growth cheap: with 1000 used of 1024 and 100 more wanted, the new size is 2048.
    values_.resize(std::max({used_ + bytes, 2 * values_.size(), std::size_t{256}}));
}

// The caller must have taken the layout's packed bytes at this position beforehand. Nothing here
// grows values_, since texts go to texts_, so the pointer stays valid through the steps and nested
// records.
void PackedEntities::ReadValue(const Layout& layout, Reflect::BinaryReader& br, std::uint8_t* at)
{
    for (const auto& step : layout.steps) {
        switch (step.step) {
        case Step::Copy: br.ReadBytes(at, step.bytes); break;
        // Stored as exactly 0 or 1, which lets WriteValue copy the byte out unchanged.
        case Step::Boolean: *at = br.ReadBoolean() ? 1 : 0; break;
        case Step::Char: {
            const char16_t c = br.ReadChar();
            std::memcpy(at, &c, sizeof c);
            break;
        }
        case Step::Decimal: {
            const Reflect::Decimal d = br.ReadDecimal();
            std::memcpy(at, &d, sizeof d);
            break;
        }
        // PutText addresses its slot by offset, so the pointer is converted back to one.
        case Step::Text: PutText(static_cast<std::size_t>(at - values_.data()), br.ReadStringView()); break;
        case Step::Record: ReadValue(layouts().all()[static_cast<std::size_t>(step.layout)], br, at); break;
        }
        at += step.bytes;
    }
}

void PackedEntities::Read(Reflect::BinaryReader& br)
{
    // The budget is set from the bytes left before ReadEntity starts charging layouts.
    layouts().BudgetFor(br.Remaining());
    const std::int32_t count = br.ReadInt32();
    if (count <= 0) return;
    // Comes before the reserves below, which would otherwise allocate for whatever count the
    // stream claims. With 80 bytes left, at most 10 entities are accepted.
    if (static_cast<std::size_t>(count) > br.Remaining() / kMinEntityBytes) ThrowEndOfStream();
    // Room for the usual world, bounded by the bytes left: an entity or two of records each,
    // packed values about the size of the bytes they are read from.
    entities_.reserve(static_cast<std::size_t>(count));
    components_.reserve(2 * static_cast<std::size_t>(count));
    buffers_.reserve(static_cast<std::size_t>(count));
    // Sets the size outright instead of adding to it, so Read needs an object that holds no values
    // yet.
    values_.resize(br.Remaining());
    for (std::int32_t i = 0; i < count; ++i) ReadEntity(br);
}

void PackedEntities::ThrowBadIndex(int index, bool buffer, bool twice) const
{
    const std::string what = buffer ? "buffer" : "component";
    // Only a repeated index is known to be in range, so only this branch may look up the layout
    // for its name.
    if (twice) {
        const Layout& layout = buffer ? layouts().Buffer(index) : layouts().Component(index);
        throw Reflect::FormatError(what + " " + layout.meta->fullName + " is saved twice for one entity");
    }
    const int size = buffer ? layouts().bufferCount() : layouts().componentCount();
    throw Reflect::FormatError(what + " layout index " + std::to_string(index) + " is outside the " + std::to_string(size) +
                               " saved " + what + "s");
}

int PackedEntities::ReadIndex(Reflect::BinaryReader& br, const std::vector<Record>& list, std::size_t first, bool buffer,
                              int& last, bool& ascending) const
{
    const int size = buffer ? layouts().bufferCount() : layouts().componentCount();
    const std::int32_t index = br.ReadInt32();
    if (index < 0 || index >= size) [[unlikely]]
        ThrowBadIndex(index, buffer, false);
    // The writer lists indexes in ascending order; while they rise, none can repeat, and only
    // an index out of order is looked for among those read.
    ascending = ascending && index > last;
    last = index;
    // Once an index breaks the order the flag stays false: 2, 5, 3 searches for 3 and for whatever
    // follows it. The search starts at first, so the same layout in an earlier entity is no
    // duplicate.
    if (!ascending && std::any_of(list.begin() + static_cast<std::ptrdiff_t>(first), list.end(),
                                  [&](const Record& r) { return r.layout == index; }))
        ThrowBadIndex(index, buffer, true);
    return index;
}

void PackedEntities::ReadEntity(Reflect::BinaryReader& br)
{
    const SaveLayouts& saved = layouts();
    AddEntity();
    const std::size_t firstComponent = components_.size();
    // A component takes at least the four bytes of its index.
    const std::int32_t componentCount = ReadCount(br, 4);
    int last = -1;
    bool ascending = true;
    for (std::int32_t i = 0; i < componentCount; ++i) {
        const int index = ReadIndex(br, components_, firstComponent, false, last, ascending);
        const Layout& layout = saved.Component(index);
        saved.Charge(layout);
        if (layout.minBytes > br.Remaining()) ThrowEndOfStream();
        const std::size_t at = AddComponent(index);
        // The address is formed after AddComponent, because taking room can move values_.
        ReadValue(layout, br, values_.data() + at);
    }

    const std::size_t firstBuffer = buffers_.size();
    // Buffer indexes are numbered separately from component indexes, so the order check starts
    // afresh.
    last = -1;
    ascending = true;
    // A buffer takes at least eight bytes: its index and its item count.
    const std::int32_t bufferCount = ReadCount(br, 8);
    for (std::int32_t i = 0; i < bufferCount; ++i) {
        const int index = ReadIndex(br, buffers_, firstBuffer, true, last, ascending);
        const Layout& layout = saved.Buffer(index);
        const std::int32_t itemCount = ReadCount(br, layout.minBytes);
        // Items are charged before room is taken, since their packed form can be larger than the
        // bytes in the file: a text takes eight packed bytes however short it is.
        saved.Charge(layout, static_cast<std::uint64_t>(itemCount));
        const auto items = static_cast<std::size_t>(itemCount);
        // A buffer with no items still gets its record, so Write and Named reproduce it as an
        // empty buffer.
        const std::size_t at = AddBuffer(index, items);
        if (layout.plain) {
            // Numbers only: the items' packed bytes are the file's.
            br.ReadBytes(values_.data() + at, items * layout.packedBytes);
            continue;
        }
        for (std::size_t item = 0; item < items; ++item) ReadValue(layout, br, values_.data() + at + item * layout.packedBytes);
    }
}

// Packs a lone value and then names it, so it is decoded by the same steps as entity values. No
// record is added for it, so neither Write nor Named reaches it.
FieldMap PackedEntities::ReadNamedValue(const Layout& layout, Reflect::BinaryReader& br)
{
    if (layout.minBytes > br.Remaining()) ThrowEndOfStream();
    const std::size_t at = TakeRoom(layout.packedBytes);
    ReadValue(layout, br, values_.data() + at);
    return NamedValue(layout, at);
}

// Mirrors ReadValue step by step; a change to one form has to be made in both.
void PackedEntities::WriteValue(const Layout& layout, const std::uint8_t* at, Reflect::BinaryWriter& bw) const
{
    for (const auto& step : layout.steps) {
        switch (step.step) {
        case Step::Copy:
        case Step::Boolean:
        // These go out as stored: a boolean is already 0 or 1, and a decimal relies on its memory
        // layout matching the file's.
        case Step::Decimal: bw.WriteBytes({at, step.bytes}); break;
        case Step::Char: bw.WriteChar(Load<char16_t>(at)); break;
        case Step::Text: bw.WriteString(Text(static_cast<std::size_t>(at - values_.data()))); break;
        case Step::Record: WriteValue(layouts().all()[static_cast<std::size_t>(step.layout)], at, bw); break;
        }
        at += step.bytes;
    }
}

void PackedEntities::Write(std::size_t index, Reflect::BinaryWriter& bw) const
{
    const Entity& entity = entities_[index];
    // In metadata order: records are kept as read, and a file may list them in any order.
    auto inOrder = [](const std::vector<Record>& list, std::size_t first, std::size_t count) {
        // Sorts positions and leaves the const list alone. Layouts 4, 1, 3 at positions 10 to 12
        // give the order 11, 12, 10.
        std::vector<std::size_t> order(count);
        for (std::size_t i = 0; i < count; ++i) order[i] = first + i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return list[a].layout < list[b].layout; });
        return order;
    };
    // Lets entities already in order skip the allocation and sort of inOrder. With no record or
    // one the loop does not run and the result is true.
    auto ascending = [](const std::vector<Record>& list, std::size_t first, std::size_t count) {
        for (std::size_t i = first + 1; i < first + count; ++i)
            if (list[i - 1].layout > list[i].layout) return false;
        return true;
    };
    auto writeComponent = [&](const Record& record) {
        bw.WriteInt32(record.layout);
        WriteValue(layouts().Component(record.layout), values_.data() + record.at, bw);
    };
    auto writeBuffer = [&](const Record& record) {
        const Layout& layout = layouts().Buffer(record.layout);
        bw.WriteInt32(record.layout);
        bw.WriteInt32(static_cast<std::int32_t>(record.count));
        if (layout.plain) {
            bw.WriteBytes({values_.data() + record.at, record.count * layout.packedBytes});
            return;
        }
        for (std::size_t item = 0; item < record.count; ++item)
            WriteValue(layout, values_.data() + record.at + item * layout.packedBytes, bw);
    };

    bw.WriteInt32(static_cast<std::int32_t>(entity.components));
    if (ascending(components_, entity.firstComponent, entity.components)) {
        for (std::size_t i = 0; i < entity.components; ++i) writeComponent(components_[entity.firstComponent + i]);
    } else {
        for (std::size_t i : inOrder(components_, entity.firstComponent, entity.components)) writeComponent(components_[i]);
    }
    bw.WriteInt32(static_cast<std::int32_t>(entity.buffers));
    if (ascending(buffers_, entity.firstBuffer, entity.buffers)) {
        for (std::size_t i = 0; i < entity.buffers; ++i) writeBuffer(buffers_[entity.firstBuffer + i]);
    } else {
        for (std::size_t i : inOrder(buffers_, entity.firstBuffer, entity.buffers)) writeBuffer(buffers_[i]);
    }
}

UnversionedValue PackedEntities::NamedField(const SaveLayouts::Field& field, std::size_t recordAt) const
{
    const std::size_t at = recordAt + field.offset;
    const std::uint8_t* bytes = values_.data() + at;
    switch (field.form) {
    case SaveLayouts::Form::Record: return NamedValue(layouts().all()[static_cast<std::size_t>(field.layout)], at);
    case SaveLayouts::Form::Enum: return std::string(Text(at));
    // Packed primitives are kept as they are in memory.
    case SaveLayouts::Form::Primitive: return WorldMetaDataUtils::PrimitiveAt(field.primitive, bytes);
    case SaveLayouts::Form::Dropped: break;
    }
    // An empty value for a dropped field; NamedValue filters those out before calling.
    return {};
}

FieldMap PackedEntities::NamedValue(const Layout& layout, std::size_t at) const
{
    FieldMap map;
    map.Reserve(layout.keptFields);
    // Append does not look for an existing name, so this relies on the field names within a layout
    // being distinct.
    for (const auto& field : layout.fields)
        if (field.form != SaveLayouts::Form::Dropped) map.Append(*field.name, NamedField(field, at));
    return map;
}

// The index is not range-checked. The result owns copies of its texts, so it stays valid when the
// packed buffers change.
UnversionedEntity PackedEntities::Named(std::size_t index) const
{
    const Entity& entity = entities_[index];
    UnversionedEntity named;
    named.components.Reserve(entity.components);
    for (std::size_t i = 0; i < entity.components; ++i) {
        const Record& record = components_[entity.firstComponent + i];
        const Layout& layout = layouts().Component(record.layout);
        // Appending without a lookup relies on a layout occurring once per entity, which ReadIndex
        // enforces while reading.
        named.components.Append(layout.meta->fullName) = NamedValue(layout, record.at);
    }
    named.buffers.Reserve(entity.buffers);
    for (std::size_t i = 0; i < entity.buffers; ++i) {
        const Record& record = buffers_[entity.firstBuffer + i];
        const Layout& layout = layouts().Buffer(record.layout);
        std::vector<FieldMap>& items = named.buffers.Append(layout.meta->fullName);
        items.reserve(record.count);
        // Items lie back to back: for a record at 200 with 12 packed bytes per item, item 3 starts
        // at 236.
        for (std::size_t item = 0; item < record.count; ++item)
            items.push_back(NamedValue(layout, record.at + item * layout.packedBytes));
    }
    return named;
}

} // namespace HalvornTools::ECSGame::DataMigration
