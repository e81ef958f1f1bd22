#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveLayouts.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"
#include "platform/reflect/Binary.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// The layouts packed values follow: a metadata block of its own and its resolved layouts,
// shared by every copy of the values and never changed.
struct PackedSchema {
    PackedSchema(WorldMetaData layoutsMeta, SaveLayouts::Mode mode) : meta(std::move(layoutsMeta)), layouts(meta, mode) {}
    PackedSchema(const PackedSchema&) = delete;
    PackedSchema& operator=(const PackedSchema&) = delete;

    const WorldMetaData meta;
    const SaveLayouts layouts;
};

// Every entity of a saved world with its values packed (SaveLayouts::Step): one pool of value
// bytes and one of texts for the whole world, the entities and their records index ranges into
// them. The layouts give names and types once, so reading a file or capturing a live world
// builds no block per record; the named form of an entity (UnversionedEntity) is made from it
// only when asked for.
class PackedEntities {
public:
    struct Record {
        int layout;        // index into the schema's components (or buffers) list
        std::size_t at;    // first value byte
        std::size_t count; // items of a buffer; 1 for a component
    };
    struct Entity {
        std::size_t firstComponent = 0;
        std::size_t components = 0;
        std::size_t firstBuffer = 0;
        std::size_t buffers = 0;
    };

    explicit PackedEntities(std::shared_ptr<const PackedSchema> schema);
    // Against layouts that the caller keeps alive as long as this.
    explicit PackedEntities(const SaveLayouts& layouts) : layouts_(&layouts) {}

    const SaveLayouts& layouts() const { return *layouts_; }
    std::size_t size() const { return entities_.size(); }
    const Entity& entity(std::size_t index) const { return entities_[index]; }
    const Record& component(std::size_t index) const { return components_[index]; }
    const Record& buffer(std::size_t index) const { return buffers_[index]; }
    const std::uint8_t* Bytes(std::size_t at) const { return values_.data() + at; }
    // The enum value name packed at a value byte.
    std::string_view Text(std::size_t at) const;

    // Reads the entity list of a file (its count, then each entity) against the schema. Counts
    // are checked against the bytes left and room is taken as records arrive.
    void Read(Reflect::BinaryReader& br);
    // One entity record, appended.
    void ReadEntity(Reflect::BinaryReader& br);
    // One record value read and handed back in its named form.
    FieldMap ReadNamedValue(const SaveLayouts::Layout& layout, Reflect::BinaryReader& br);
    // One entity record, its records in ascending index order, as the file holds it.
    void Write(std::size_t index, Reflect::BinaryWriter& bw) const;
    // Bytes the entities take in a file, about.
    std::size_t WrittenBytes() const { return used_ + texts_.size() + 16 * components_.size() + 8 * entities_.size(); }

    // The named form of an entity, of one record value and of one field of it.
    UnversionedEntity Named(std::size_t index) const;
    FieldMap NamedValue(const SaveLayouts::Layout& layout, std::size_t at) const;
    UnversionedValue NamedField(const SaveLayouts::Field& field, std::size_t at) const;

    // Building, for a capture: an entity, then its records; each record's value bytes come
    // zeroed, to be filled with Put and PutText.
    void AddEntity() { entities_.push_back({components_.size(), 0, buffers_.size(), 0}); }
    std::size_t AddComponent(int layout)
    {
        ++entities_.back().components;
        return AddRecord(components_, layout, 1, layouts().Component(layout).packedBytes);
    }
    std::size_t AddBuffer(int layout, std::size_t items)
    {
        ++entities_.back().buffers;
        return AddRecord(buffers_, layout, items, items * layouts().Buffer(layout).packedBytes);
    }
    template <class T> void Put(std::size_t at, const T& value) { PutBytes(at, &value, sizeof(T)); }
    void PutBytes(std::size_t at, const void* from, std::size_t count) { std::memcpy(values_.data() + at, from, count); }
    void PutText(std::size_t at, std::string_view text);
    // What the writer puts for a field without a value: zero numbers, the enum name "0".
    void PutDefault(const SaveLayouts::Field& field, std::size_t recordAt);

private:
    std::size_t AddRecord(std::vector<Record>& list, int layout, std::size_t items, std::size_t bytes)
    {
        const std::size_t at = TakeRoom(bytes);
        list.push_back({layout, at, items});
        return at;
    }
    // Room for bytes more value bytes, handed out at the returned offset.
    std::size_t TakeRoom(std::size_t bytes)
    {
        const std::size_t at = used_;
        if (bytes > values_.size() - used_) [[unlikely]]
            Grow(bytes);
        used_ += bytes;
        return at;
    }
    void Grow(std::size_t bytes);
    [[noreturn]] void ThrowBadIndex(int index, bool buffer, bool twice) const;
    // Reads one packed value into the value bytes at `at`; texts go to their pool.
    void ReadValue(const SaveLayouts::Layout& layout, Reflect::BinaryReader& br, std::uint8_t* at);
    void WriteValue(const SaveLayouts::Layout& layout, const std::uint8_t* at, Reflect::BinaryWriter& bw) const;
    // The next layout index of an entity's components (or buffers), checked: inside the list,
    // and none of the records read for the entity from `first` on.
    int ReadIndex(Reflect::BinaryReader& br, const std::vector<Record>& list, std::size_t first, bool buffer, int& last,
                  bool& ascending) const;

    std::shared_ptr<const PackedSchema> schema_;
    const SaveLayouts* layouts_;
    // Value bytes: the first used_ hold records; the rest is zeroed room, grown by doubling, so
    // that adding a record is a bounds test.
    std::vector<std::uint8_t> values_;
    std::size_t used_ = 0;
    std::string texts_;
    std::vector<Record> components_;
    std::vector<Record> buffers_;
    std::vector<Entity> entities_;
};

} // namespace HalvornTools::ECSGame::DataMigration
