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

    struct Field {
        const std::string* name = nullptr;
        const std::string* typeName = nullptr;
        Form form = Form::Primitive;
        PrimitiveKind primitive = PrimitiveKind::Boolean;
        int layout = -1; // for records: index into all()
    };
    struct Layout {
        const SerializedStructMetaData* meta = nullptr;
        std::vector<Field> fields;
        // Bytes a value of this layout takes at least.
        std::size_t minBytes = 0;
    };

    SaveLayouts(const WorldMetaData& meta, Mode mode);

    const WorldMetaData& meta() const { return *meta_; }
    // Components, then buffers, then nested-only records, in metadata order.
    const std::vector<Layout>& all() const { return layouts_; }
    int componentCount() const { return static_cast<int>(meta_->components.size()); }
    int bufferCount() const { return static_cast<int>(meta_->buffers.size()); }
    const Layout& Component(int index) const { return layouts_[static_cast<std::size_t>(index)]; }
    const Layout& Buffer(int index) const { return layouts_[meta_->components.size() + static_cast<std::size_t>(index)]; }
    // The layout of an entry of this metadata's lists, or one resolved against it.
    const Layout& Of(const SerializedStructMetaData& layoutMeta) const;

    // The first component (buffer) layout of that full name, as the writer uses it; -1 if none.
    int ComponentIndex(std::string_view fullName) const;
    int BufferIndex(std::string_view fullName) const;

    // The metadata as written: in writing mode without the dropped fields.
    WorldMetaData WrittenMeta() const;

private:
    Layout Resolve(const SerializedStructMetaData& layoutMeta) const;
    void CheckNesting();

    const WorldMetaData* meta_;
    Mode mode_;
    std::vector<Layout> layouts_;
    std::unordered_map<std::string_view, int> structByName_;
    std::unordered_map<std::string_view, int> componentByName_;
    std::unordered_map<std::string_view, int> bufferByName_;
    std::unordered_map<std::string_view, bool> enums_;
    mutable std::vector<std::unique_ptr<Layout>> extra_;
};

} // namespace HalvornTools::ECSGame::DataMigration
