#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/PackedEntities.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// The entities of a saved world, in file order. Those read from a file or captured from a live
// world stay packed (PackedEntities, shared by every copy and never changed); an entity is made
// into its named form (UnversionedEntity) the first time it is reached through [] or an
// iterator, and from then on that form is the entity: edits of it are what is written and
// rebound. Entities added by hand are named from the start.
class UnversionedEntities {
public:
    template <bool Const> class Iterator {
    public:
        using Owner = std::conditional_t<Const, const UnversionedEntities, UnversionedEntities>;
        using value_type = UnversionedEntity;
        using reference = std::conditional_t<Const, const UnversionedEntity&, UnversionedEntity&>;
        using pointer = std::conditional_t<Const, const UnversionedEntity*, UnversionedEntity*>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t index) : owner_(owner), index_(index) {}
        reference operator*() const { return (*owner_)[index_]; }
        pointer operator->() const { return &(*owner_)[index_]; }
        Iterator& operator++()
        {
            ++index_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

    private:
        Owner* owner_ = nullptr;
        std::size_t index_ = 0;
    };

    UnversionedEntities() = default;
    // Every entity of packed, still packed.
    explicit UnversionedEntities(std::shared_ptr<const PackedEntities> packed);
    UnversionedEntities(const UnversionedEntities& other);
    UnversionedEntities(UnversionedEntities&&) noexcept = default;
    UnversionedEntities& operator=(const UnversionedEntities& other);
    UnversionedEntities& operator=(UnversionedEntities&&) noexcept = default;
    ~UnversionedEntities();

    std::size_t size() const { return named_.size(); }
    bool empty() const { return named_.empty(); }
    void clear();
    void reserve(std::size_t count) { named_.reserve(count); }
    // Cuts the list, or appends empty entities.
    void resize(std::size_t count);
    void assign(std::size_t count, const UnversionedEntity& entity);
    UnversionedEntity& push_back(UnversionedEntity entity);
    UnversionedEntity& emplace_back() { return push_back(UnversionedEntity()); }

    // The named form of an entity, made on first use and kept.
    UnversionedEntity& operator[](std::size_t index);
    const UnversionedEntity& operator[](std::size_t index) const;

    Iterator<false> begin() { return {this, 0}; }
    Iterator<false> end() { return {this, size()}; }
    Iterator<true> begin() const { return {this, 0}; }
    Iterator<true> end() const { return {this, size()}; }

    // The packed entities behind the list; null when none.
    const PackedEntities* packed() const { return packed_.get(); }
    // The named form of an entity if it has one; null while it is packed (its packed index is
    // its index in the list).
    const UnversionedEntity* NamedOrNull(std::size_t index) const { return named_[index].get(); }

private:
    std::shared_ptr<const PackedEntities> packed_;
    // Null for an entity still packed.
    mutable std::vector<std::unique_ptr<UnversionedEntity>> named_;
};

} // namespace HalvornTools::ECSGame::DataMigration
