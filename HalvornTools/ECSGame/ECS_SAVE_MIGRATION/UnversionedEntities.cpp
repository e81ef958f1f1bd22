/*
 * Manages a list of slots over a shared packed store, filling a slot when its entity is first
 * reached. A null slot i stands for packed entity i, so slots are cut or added only at the end,
 * and an added slot is filled at once.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntities.h"

#include <utility>

namespace HalvornTools::ECSGame::DataMigration {

UnversionedEntities::UnversionedEntities(std::shared_ptr<const PackedEntities> packed)
    : packed_(std::move(packed)), named_(packed_ ? packed_->size() : 0)
{
}

UnversionedEntities::UnversionedEntities(const UnversionedEntities& other)
    : packed_(other.packed_)
{
    // Named entities are copied deeply, as they may have been edited; null slots stay null and
    // read from the shared store.
    named_.reserve(other.named_.size());
    for (const auto& entity : other.named_)
        named_.push_back(entity ? std::make_unique<UnversionedEntity>(*entity) : nullptr);
}

UnversionedEntities& UnversionedEntities::operator=(const UnversionedEntities& other)
{
    if (this != &other) *this = UnversionedEntities(other);
    return *this;
}

UnversionedEntities::~UnversionedEntities() = default;

void UnversionedEntities::clear()
{
    packed_.reset();
    named_.clear();
}

void UnversionedEntities::resize(std::size_t count)
{
    if (count <= size()) {
        named_.resize(count);
        return;
    }
    while (size() < count) emplace_back();
}

void UnversionedEntities::assign(std::size_t count, const UnversionedEntity& entity)
{
    clear();
    named_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) push_back(entity);
}

UnversionedEntity& UnversionedEntities::push_back(UnversionedEntity entity)
{
    // The entity lives behind its own pointer, so references to it survive growth of the list.
    return *named_.emplace_back(std::make_unique<UnversionedEntity>(std::move(entity)));
}

const UnversionedEntity& UnversionedEntities::operator[](std::size_t index) const
{
    std::unique_ptr<UnversionedEntity>& named = named_[index];
    // This fills the slot even through a const list, which is why named_ is mutable.
    if (!named) named = std::make_unique<UnversionedEntity>(packed_->Named(index));
    return *named;
}

UnversionedEntity& UnversionedEntities::operator[](std::size_t index)
{
    // Dropping const is sound because the entity was created as a non-const object.
    return const_cast<UnversionedEntity&>(std::as_const(*this)[index]);
}

} // namespace HalvornTools::ECSGame::DataMigration
