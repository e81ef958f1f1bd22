/*
 * Carries out buffer operations through a handle of world, store and entity, and keeps no element
 * bytes itself. Operations on the contents go through CheckedSlot, which finds the slot afresh on
 * each call, so no slot address is kept in the handle. Boxed values must also pass ValueBytes
 * before their bytes reach the store.
 */
#include "platform/ecs/UntypedBuffer.h"

#include "platform/ecs/World.h"

#include <cstring>

namespace Ecs {

const Reflect::TypeDescription& UntypedBuffer::ElementType() const
{
    if (store_ == nullptr) throw EcsError("the buffer handle is empty");
    return store_->type();
}

bool UntypedBuffer::IsValid() const
{
    // The null test guards the two calls after it. Exists also compares versions, so a handle to a
    // destroyed entity stays invalid when a new entity takes its index.
    return store_ != nullptr && world_->Exists(entity_) && store_->Has(entity_.index);
}

std::byte* UntypedBuffer::CheckedSlot() const
{
    if (store_ == nullptr) throw EcsError("the buffer handle is empty");
    // This must come before the store is asked: the store knows only indices and would answer for
    // a later entity with the same one.
    if (!world_->Exists(entity_))
        throw EcsError("the " + store_->type().fullName + " buffer's entity " + entity_.ToString() + " does not exist");
    if (!store_->Has(entity_.index))
        throw EcsError(entity_.ToString() + " no longer has a buffer of " + store_->type().fullName);
    return store_->Slot(entity_.index);
}

void UntypedBuffer::CheckIndex(int index, int length) const
{
    // With length 3, indices 0 to 2 pass and 3 throws; an empty buffer refuses every index.
    if (index < 0 || index >= length)
        throw EcsError("index " + std::to_string(index) + " is outside the " + store_->type().fullName +
                       " buffer of length " + std::to_string(length));
}

int UntypedBuffer::Length() const
{
    return detail::ComponentStore::LengthOf(CheckedSlot());
}

int UntypedBuffer::Capacity() const
{
    std::byte* slot = CheckedSlot();
    return store_->Header(slot).capacity;
}

int UntypedBuffer::InlineCapacity() const
{
    // This needs no living entity, as the figure belongs to the store; a default handle gives 0.
    return store_ ? store_->InlineCapacity() : 0;
}

void* UntypedBuffer::ElementAddress(int index)
{
    std::byte* slot = CheckedSlot();
    CheckIndex(index, store_->Header(slot).length);
    return store_->Element(slot, index);
}

const void* UntypedBuffer::ElementAddress(int index) const
{
    return const_cast<UntypedBuffer*>(this)->ElementAddress(index);
}

const std::byte* UntypedBuffer::ValueBytes(const Reflect::Value& element) const
{
    const Reflect::TypeDescription& type = ElementType();
    const Reflect::RecordValue* record = element.AsRecord();
    // Descriptions are compared by address, not by name. The size test keeps later copies of
    // type.size bytes inside the record.
    if (record == nullptr || record->type != &type || record->bytes.size() != type.size)
        throw EcsError("a value of " + element.TypeName() + " cannot be stored in a buffer of " + type.fullName);
    return record->bytes.data();
}

Reflect::Value UntypedBuffer::Get(int index) const
{
    const auto* p = static_cast<const std::byte*>(ElementAddress(index));
    return Reflect::Value(Reflect::RecordValue{&store_->type(), std::vector<std::byte>(p, p + store_->type().size)});
}

void UntypedBuffer::Set(int index, const Reflect::Value& element)
{
    // The value is checked before the index, and nothing is written until both have passed.
    const std::byte* bytes = ValueBytes(element);
    void* at = ElementAddress(index);
    std::memcpy(at, bytes, store_->type().size);
}

int UntypedBuffer::Add(const Reflect::Value& element)
{
    return AddRaw(ValueBytes(element));
}

int UntypedBuffer::AddRaw(const void* element)
{
    std::byte* slot = CheckedSlot();
    return store_->Append(slot, element);
}

void UntypedBuffer::SetRaw(int index, const void* element)
{
    void* at = ElementAddress(index);
    // memmove allows the source to overlap the target, as when it points into this same buffer.
    std::memmove(at, element, store_->ElementSize());
}

void UntypedBuffer::Clear()
{
    std::byte* slot = CheckedSlot();
    store_->ClearBuffer(slot);
}

void UntypedBuffer::RemoveAt(int index)
{
    std::byte* slot = CheckedSlot();
    CheckIndex(index, store_->Header(slot).length);
    store_->RemoveAt(slot, index);
}

} // namespace Ecs
