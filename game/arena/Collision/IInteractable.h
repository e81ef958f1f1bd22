#pragma once

#include <memory>

namespace Roadix {

class ICar;

// A thing in the arena that a car can touch: another car, the map border, an obstacle prop, a
// bonus item. Colliders keep their owner through an InteractableHandle, which reads as gone
// once the owner is destroyed, so a contact never reaches a dead object.
class IInteractable {
public:
    IInteractable() : life_(std::make_shared<Life>(Life{this, true})) {}
    // A copy is a new owner: it does not share the original's handle.
    IInteractable(const IInteractable&) : IInteractable() {}
    IInteractable& operator=(const IInteractable&) { return *this; }
    virtual ~IInteractable() { life_->owner = nullptr; }

    // The given car has touched this thing.
    virtual void Interact(ICar* car) = 0;
    // Whether contacts with this owner still count; a car that has died says false.
    bool InteractableAlive() const { return life_->alive; }

    // Shared by the owner and the handles to it.
    struct Life {
        IInteractable* owner;
        bool alive;
    };

protected:
    void SetInteractableAlive(bool alive) { life_->alive = alive; }

private:
    friend class InteractableHandle;
    std::shared_ptr<Life> life_;
};

// A safe reference to an owner: empty, alive, or gone (destroyed).
class InteractableHandle {
public:
    InteractableHandle() = default;
    InteractableHandle(IInteractable* owner) : life_(owner ? owner->life_ : nullptr) {}

    bool IsEmpty() const { return !life_; }
    // nullptr when empty or destroyed.
    IInteractable* Get() const { return life_ ? life_->owner : nullptr; }
    // The owner exists and its contacts count.
    bool Counts() const { return life_ && life_->owner && life_->alive; }
    // Identity of the owner, for quick same-owner tests and liveness reads; nullptr when empty.
    const IInteractable::Life* Key() const { return life_.get(); }
    static bool Counts(const IInteractable::Life* life) { return life && life->owner && life->alive; }
    // Same owner (or both empty); a handle to a destroyed owner still equals its copies.
    friend bool operator==(const InteractableHandle& a, const InteractableHandle& b) { return a.life_ == b.life_; }

private:
    std::shared_ptr<IInteractable::Life> life_;
};

} // namespace Roadix
