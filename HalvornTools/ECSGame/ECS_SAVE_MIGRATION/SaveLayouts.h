#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// The record layouts of one metadata block with every field's form looked up once, so that
// reading and writing values needs no search by name. A field's type name is looked up as
// the file format says: a record layout (components, then buffers, then nested-only records),
// else an enum, else one of the eight primitives.
//
// Reading refuses metadata that cannot describe a finite value or that makes names ambiguous:
// a field type that is none of the three, a layout that contains itself (directly or through
// others) or nests deeper than kMaxNesting, a type listed twice in one list or a field name
// listed twice in one layout. Writing drops fields of unknown types from the layouts it writes, so what it
// writes can always be read back.
class SaveLayouts {
public:
    enum class Mode { Reading, Writing };
    enum class Form : std::uint8_t { Record, Enum, Primitive, Dropped };

    static constexpr int kMaxNesting = 64;

    // A value kept packed (PackedEntities) is its leaves back to back in layout order, nested
    // records inline: numbers as the file's little-endian bytes, a bool as 0 or 1, a char as its
    // UTF-16 unit, an enum's value name as the offset and length (two 32-bit words) of its text
    // in the world's text pool. Reading and writing one walks its steps; neighbouring numbers
    // make one Copy step, as their packed bytes are the file's.
    enum class Step : std::uint8_t { Copy, Boolean, Char, Decimal, Text, Record };
    struct PackStep {
        Step step = Step::Copy;
        int layout = -1;        // for Record: index into all()
        std::size_t bytes = 0;  // packed bytes the step covers
    };
    static constexpr std::size_t kPackedTextBytes = 8;
    // Packed bytes of one value of a primitive.
    static std::size_t PackedBytes(PrimitiveKind kind);

    struct Field {
        const std::string* name = nullptr;
        const std::string* typeName = nullptr;
        Form form = Form::Primitive;
        PrimitiveKind primitive = PrimitiveKind::Boolean;
        int layout = -1; // for records: index into all()
        // Where the field's value starts in a packed value of its layout.
        std::size_t offset = 0;
    };
    struct Layout {
        const SerializedStructMetaData* meta = nullptr;
        std::vector<Field> fields;
        // Bytes a value of this layout takes at least.
        std::size_t minBytes = 0;
        // Values (maps and leaves) one value of this layout holds, nested ones included.
        std::uint64_t values = 1;
        // Fields that are written (all but the dropped ones).
        std::size_t keptFields = 0;
        // Bytes of one packed value and the steps that read and write it.
        std::size_t packedBytes = 0;
        std::vector<PackStep> steps;
        // Whether the packed bytes are the file's bytes (one Copy step, or none).
        bool plain = true;
    };

    // A reader may build at most this many values per byte of its input, plus kValueAllowance,
    // so records that take no bytes (nested field-less records) cannot make a small file
    // expand into a large world.
    static constexpr std::uint64_t kValuesPerByte = 16;
    static constexpr std::uint64_t kValueAllowance = 1 << 16;
    // Sets the budget from the bytes a read has in front of it.
    void BudgetFor(std::size_t bytes) const { valuesLeft_ = kValuesPerByte * bytes + kValueAllowance; }
    // Takes count values of a layout from the budget; throws Reflect::FormatError when spent.
    // Inline: readers charge every record.
    void Charge(const Layout& layout, std::uint64_t count = 1) const
    {
        std::uint64_t wanted = 0;
        if (__builtin_mul_overflow(layout.values, count, &wanted) || wanted > valuesLeft_) [[unlikely]]
            ThrowSpent(layout);
        valuesLeft_ -= wanted;
    }

    SaveLayouts(const WorldMetaData& meta, Mode mode);

    const WorldMetaData& meta() const { return *meta_; }
    // Components, then buffers, then nested-only records, in metadata order.
    const std::vector<Layout>& all() const { return layouts_; }
    int componentCount() const { return componentCount_; }
    int bufferCount() const { return bufferCount_; }
    const Layout& Component(int index) const { return layouts_[static_cast<std::size_t>(index)]; }
    const Layout& Buffer(int index) const { return layouts_[static_cast<std::size_t>(componentCount_ + index)]; }
    // The layout of an entry of this metadata's lists, or one resolved against it.
    const Layout& Of(const SerializedStructMetaData& layoutMeta) const;

    // The first component (buffer) layout of that full name, as the writer uses it; -1 if none.
    // The layout at hint is tried before the table: an entity lists its types in metadata
    // order, so the one after the last found is usually the next.
    int ComponentIndex(std::string_view fullName, int hint = -1) const;
    int BufferIndex(std::string_view fullName, int hint = -1) const;

    // The metadata as written: in writing mode without the dropped fields.
    WorldMetaData WrittenMeta() const;

private:
    Layout Resolve(const SerializedStructMetaData& layoutMeta) const;
    [[noreturn]] static void ThrowSpent(const Layout& layout);
    void CheckNesting();
    // Sizes and packing of a layout whose nested layouts are done.
    void Measure(Layout& layout, int& deepest, const std::vector<int>& depth) const;

    const WorldMetaData* meta_;
    Mode mode_;
    // The lengths of the metadata's lists, kept at hand for readers that index them per record.
    int componentCount_ = 0;
    int bufferCount_ = 0;
    std::vector<Layout> layouts_;
    std::unordered_map<std::string_view, int> structByName_;
    std::unordered_map<std::string_view, int> componentByName_;
    std::unordered_map<std::string_view, int> bufferByName_;
    std::unordered_map<std::string_view, bool> enums_;
    // Whether the component (buffer) layout at an index is the first of its name.
    std::vector<bool> firstComponent_;
    std::vector<bool> firstBuffer_;
    mutable std::vector<std::unique_ptr<Layout>> extra_;
    mutable std::uint64_t valuesLeft_ = kValueAllowance;
};

} // namespace HalvornTools::ECSGame::DataMigration
