/*
 * Resolves the record types of a metadata block into one flat list of layouts and works out how
 * values of each are sized and packed. The constructor fills the name tables first, resolves
 * fields through them, and last walks the nesting children first, since a layout's sizes are sums
 * over its nested ones. Reading mode throws on duplicate names and unknown field types, where
 * writing mode keeps the first entry of a name and drops the field; cycles and too deep nesting
 * throw in both. Tables and layouts hold views and pointers into the metadata, which must outlive
 * them unchanged.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveLayouts.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SameText.h"

#include "platform/engine/Log.h"
#include "platform/reflect/Errors.h"

#include <algorithm>
#include <limits>

namespace HalvornTools::ECSGame::DataMigration {

namespace {

// Values are keyed by type and field names, so a name listed twice would make two different
// layouts claim the same values.
template <class T> void CheckDistinct(const std::vector<T>& list, const char* what)
{
    std::unordered_map<std::string_view, bool> seen;
    for (const T& entry : list)
        if (!seen.emplace(entry.fullName, true).second)
            throw Reflect::FormatError(std::string(what) + " " + entry.fullName + " is listed twice");
}

void CheckDistinctFields(const std::vector<SerializedStructMetaData>& list)
{
    for (const auto& layout : list) {
        // A new set per layout: two layouts may share a field name, but one layout may not repeat
        // it.
        std::unordered_map<std::string_view, bool> seen;
        for (const auto& field : layout.fields)
            if (!seen.emplace(field.name, true).second)
                throw Reflect::FormatError("field " + field.name + " of " + layout.fullName + " is listed twice");
    }
}

// Sticks at the largest value instead of wrapping. Nesting can double a size at each level, so 64
// levels could pass the range of 64 bits, and a wrapped total would look small to the checks
// against the bytes left.
template <class T> T SaturatingAdd(T a, T b) { return a > std::numeric_limits<T>::max() - b ? std::numeric_limits<T>::max() : a + b; }

} // namespace

SaveLayouts::SaveLayouts(const WorldMetaData& meta, Mode mode)
    : meta_(&meta), mode_(mode), componentCount_(static_cast<int>(meta.components.size())),
      bufferCount_(static_cast<int>(meta.buffers.size()))
{
    if (mode == Mode::Reading) {
        CheckDistinct(meta.components, "component");
        CheckDistinct(meta.serializedStructs, "record");
        CheckDistinct(meta.buffers, "buffer");
        CheckDistinct(meta.enums, "enum");
        CheckDistinctFields(meta.components);
        CheckDistinctFields(meta.serializedStructs);
        CheckDistinctFields(meta.buffers);
    }
    // First match wins, in the order the format searches.
    int index = 0;
    // emplace keeps the first entry of a name and reports whether it inserted, which is the flag
    // stored here. For components, the index into the list is also the position in layouts_.
    for (const auto& layout : meta.components) {
        firstComponent_.push_back(componentByName_.emplace(layout.fullName, index).second);
        structByName_.emplace(layout.fullName, index++);
    }
    // Buffers get two numbers: bufferByName_ counts from zero within their list, structByName_
    // runs on across all lists. With 3 components, the second buffer is 1 in the former and 4 in
    // the latter.
    int bufferIndex = 0;
    for (const auto& layout : meta.buffers) {
        firstBuffer_.push_back(bufferByName_.emplace(layout.fullName, bufferIndex++).second);
        structByName_.emplace(layout.fullName, index++);
    }
    for (const auto& layout : meta.serializedStructs) structByName_.emplace(layout.fullName, index++);
    for (const auto& enumMeta : meta.enums) enums_.emplace(enumMeta.fullName, true);

    layouts_.reserve(static_cast<std::size_t>(index));
    // Resolve looks types up in the tables above, so they must be complete by now: a component may
    // have a field whose type is listed later. The order of these loops must match the numbering
    // in structByName_.
    for (const auto& layout : meta.components) layouts_.push_back(Resolve(layout));
    for (const auto& layout : meta.buffers) layouts_.push_back(Resolve(layout));
    for (const auto& layout : meta.serializedStructs) layouts_.push_back(Resolve(layout));
    CheckNesting();
}

SaveLayouts::Layout SaveLayouts::Resolve(const SerializedStructMetaData& layoutMeta) const
{
    Layout layout;
    layout.meta = &layoutMeta;
    layout.fields.reserve(layoutMeta.fields.size());
    for (const auto& fieldMeta : layoutMeta.fields) {
        Field field;
        field.name = &fieldMeta.name;
        field.typeName = &fieldMeta.typeFullName;
        // The order of these tests decides when a name fits more than one kind: a record wins over
        // an enum, and an enum over a primitive.
        if (auto it = structByName_.find(fieldMeta.typeFullName); it != structByName_.end()) {
            field.form = Form::Record;
            field.layout = it->second;
        } else if (enums_.count(fieldMeta.typeFullName) > 0) {
            field.form = Form::Enum;
        } else if (auto kind = WorldMetaDataUtils::PrimitiveKindOf(fieldMeta.typeFullName)) {
            field.form = Form::Primitive;
            field.primitive = *kind;
        } else if (mode_ == Mode::Reading) {
            throw Reflect::FormatError("field " + fieldMeta.name + " of " + layoutMeta.fullName + " has the type " +
                                       fieldMeta.typeFullName + ", which is neither a saved record, an enum nor a primitive");
        } else {
            Engine::Debug::LogError("field " + fieldMeta.name + " of " + layoutMeta.fullName + " has the type " +
                                    fieldMeta.typeFullName + ", which the save cannot hold; it is not saved");
            field.form = Form::Dropped;
        }
        // A dropped field keeps its slot too, so fields[i] here stays parallel to the metadata's
        // fields[i]; WrittenMeta relies on that.
        layout.fields.push_back(field);
    }
    return layout;
}

void SaveLayouts::CheckNesting()
{
    // Depth-first over the record fields: 0 unvisited, 1 on the path, 2 done. The walk keeps
    // its own stack, so hostile metadata cannot overflow the program's.
    const std::size_t n = layouts_.size();
    std::vector<std::uint8_t> state(n, 0);
    std::vector<int> depth(n, 0);
    struct Frame {
        int layout;
        std::size_t next;
    };
    // Starting from every index reaches layouts that no other one refers to. Between two roots no
    // state is 1, so a 1 met below belongs to the current path.
    for (std::size_t root = 0; root < n; ++root) {
        if (state[root] == 2) continue;
        std::vector<Frame> stack{{static_cast<int>(root), 0}};
        state[root] = 1;
        while (!stack.empty()) {
            Frame& top = stack.back();
            Layout& layout = layouts_[static_cast<std::size_t>(top.layout)];
            if (top.next < layout.fields.size()) {
                const Field& field = layout.fields[top.next++];
                if (field.form != Form::Record) continue;
                const auto child = static_cast<std::size_t>(field.layout);
                // A child still on the path closes a cycle, such as A holding B holding A. A child
                // in state 2 is merely shared by several fields and has its sizes ready.
                if (state[child] == 1)
                    throw Reflect::FormatError("saved record " + layout.meta->fullName + " contains itself through field " +
                                               *field.name);
                if (state[child] == 0) {
                    state[child] = 1;
                    // The push may move the frames, which leaves top dangling, so the loop goes on
                    // at once and fetches it again.
                    stack.push_back({field.layout, 0});
                }
                continue;
            }
            // All children done: sizes and depth are known.
            int deepest = 0;
            Measure(layout, deepest, depth);
            // Depth counts the record levels below a layout: if A holds B and B holds C, then C
            // has 0, B 1 and A 2.
            depth[static_cast<std::size_t>(top.layout)] = deepest;
            if (deepest > kMaxNesting)
                throw Reflect::FormatError("saved record " + layout.meta->fullName + " nests deeper than " +
                                           std::to_string(kMaxNesting) + " records");
            state[static_cast<std::size_t>(top.layout)] = 2;
            stack.pop_back();
        }
    }
}

const SaveLayouts::Layout& SaveLayouts::Of(const SerializedStructMetaData& layoutMeta) const
{
    // Entries are matched by address, not by name, so a copy of a listed entry is resolved anew.
    // The new layout keeps a pointer to layoutMeta, which must stay alive as long as this object.
    for (const Layout& layout : layouts_)
        if (layout.meta == &layoutMeta) return layout;
    for (const auto& layout : extra_)
        if (layout->meta == &layoutMeta) return *layout;
    // A layout from outside this metadata: its fields must refer only to what this metadata
    // holds, so it cannot be part of a cycle.
    extra_.push_back(std::make_unique<Layout>(Resolve(layoutMeta)));
    // Each extra layout has its own allocation, so references returned by earlier calls survive
    // the growth of extra_.
    Layout& layout = *extra_.back();
    int deepest = 0;
    // The depths can all be zero because deepest is discarded here; the nested sizes come from
    // layouts_, which are already measured.
    Measure(layout, deepest, std::vector<int>(layouts_.size(), 0));
    return layout;
}

std::size_t SaveLayouts::PackedBytes(PrimitiveKind kind)
{
    // A char is packed as its UTF-16 unit; every other primitive as its file bytes.
    return kind == PrimitiveKind::Char ? sizeof(char16_t) : WorldMetaDataUtils::MinimumBytes(kind);
}

// Fills in sizes, offsets and steps by one pass over the fields. Two numbers of 4 and 8 bytes
// followed by an enum get the offsets 0, 4 and 12, the steps Copy 12 and Text 8, and 20 packed
// bytes.
void SaveLayouts::Measure(Layout& layout, int& deepest, const std::vector<int>& depth) const
{
    std::size_t bytes = 0;
    std::size_t packed = 0;
    // Starts at one for the record's own map, so even a record without fields costs something in
    // the read budget. A record of two numbers counts 3, and one holding that record and an enum
    // counts 1 + 3 + 1 = 5.
    std::uint64_t values = 1;
    layout.steps.clear();
    layout.keptFields = 0;
    auto step = [&](Step kind, std::size_t size, int nested) {
        if (kind == Step::Copy && !layout.steps.empty() && layout.steps.back().step == Step::Copy)
            layout.steps.back().bytes = SaturatingAdd<std::size_t>(layout.steps.back().bytes, size);
        else
            layout.steps.push_back({kind, nested, size});
        packed = SaturatingAdd<std::size_t>(packed, size);
    };
    for (Field& field : layout.fields) {
        // Taken before the field's step is added, so it is the sum of all earlier fields. Merging
        // Copy steps does not change it.
        field.offset = packed;
        if (field.form != Form::Dropped) ++layout.keptFields;
        if (field.form != Form::Record) values = SaturatingAdd<std::uint64_t>(values, 1);
        switch (field.form) {
        case Form::Record: {
            const auto child = static_cast<std::size_t>(field.layout);
            const Layout& nested = layouts_[child];
            bytes = SaturatingAdd<std::size_t>(bytes, nested.minBytes);
            values = SaturatingAdd<std::uint64_t>(values, nested.values);
            deepest = std::max(deepest, depth[child] + 1);
            // A nested value of numbers only is copied with its neighbours.
            if (nested.plain) {
                // A nested record without packed bytes adds no step, so it does not leave an empty
                // Copy between others.
                if (nested.packedBytes > 0) step(Step::Copy, nested.packedBytes, -1);
            } else {
                step(Step::Record, nested.packedBytes, field.layout);
            }
            break;
        }
        case Form::Enum:
            // An enum's name has no fixed length in the file, so the minimum counts a single byte,
            // while its packed form is always kPackedTextBytes.
            bytes += 1;
            step(Step::Text, kPackedTextBytes, -1);
            break;
        case Form::Primitive: {
            bytes += WorldMetaDataUtils::MinimumBytes(field.primitive);
            const std::size_t size = PackedBytes(field.primitive);
            switch (field.primitive) {
            case PrimitiveKind::Boolean: step(Step::Boolean, size, -1); break;
            case PrimitiveKind::Char: step(Step::Char, size, -1); break;
            case PrimitiveKind::Decimal: step(Step::Decimal, size, -1); break;
            default: step(Step::Copy, size, -1); break;
            }
            break;
        }
        case Form::Dropped: break;
        }
    }
    layout.minBytes = bytes;
    layout.values = values;
    layout.packedBytes = packed;
    layout.plain = layout.steps.empty() || (layout.steps.size() == 1 && layout.steps[0].step == Step::Copy);
}

void SaveLayouts::ThrowSpent(const Layout& layout)
{
    throw Reflect::FormatError("saved values of " + layout.meta->fullName + " would build far more than the file holds");
}

int SaveLayouts::ComponentIndex(std::string_view fullName, int hint) const
{
    // The hint is taken only if it is the first entry of its name, so that it gives the same
    // answer as the table. With the components A, B, A, hint 2 for A is passed over and the table
    // returns 0.
    if (hint >= 0 && hint < componentCount() && firstComponent_[static_cast<std::size_t>(hint)] &&
        SameText(meta_->components[static_cast<std::size_t>(hint)].fullName, fullName))
        return hint;
    auto it = componentByName_.find(fullName);
    return it == componentByName_.end() ? -1 : it->second;
}

int SaveLayouts::BufferIndex(std::string_view fullName, int hint) const
{
    if (hint >= 0 && hint < bufferCount() && firstBuffer_[static_cast<std::size_t>(hint)] &&
        SameText(meta_->buffers[static_cast<std::size_t>(hint)].fullName, fullName))
        return hint;
    auto it = bufferByName_.find(fullName);
    return it == bufferByName_.end() ? -1 : it->second;
}

WorldMetaData SaveLayouts::WrittenMeta() const
{
    // Works on a copy, so the metadata that the layouts point into stays as it is. In reading mode
    // no field is dropped and the copy comes out equal.
    WorldMetaData written = *meta_;
    auto prune = [&](std::vector<SerializedStructMetaData>& list, std::size_t first) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Layout& layout = layouts_[first + i];
            std::vector<SerializedStructMetaData::Field> kept;
            for (std::size_t f = 0; f < layout.fields.size(); ++f)
                if (layout.fields[f].form != Form::Dropped) kept.push_back(list[i].fields[f]);
            list[i].fields = std::move(kept);
        }
    };
    prune(written.components, 0);
    prune(written.buffers, meta_->components.size());
    prune(written.serializedStructs, meta_->components.size() + meta_->buffers.size());
    return written;
}

} // namespace HalvornTools::ECSGame::DataMigration
