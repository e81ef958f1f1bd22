#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>

namespace Engine {

class Object;

// Shared by an engine object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};

// Thrown when code reaches through a handle whose object is gone (or that never had one).
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A handle to an engine object that never dangles. Two tests, as game code needs both:
// IsEmpty() - the handle was never set (or was reset); IsAlive() / explicit bool - the object
// exists and has not been destroyed. A handle to a destroyed object is not empty but not alive.
// An object whose deferred destroy is pending is still alive until the end of the frame.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    bool IsEmpty() const noexcept { return !life_; }
    bool IsAlive() const noexcept { return life_ && life_->object; }
    explicit operator bool() const noexcept { return IsAlive(); }
    Object* GetObject() const noexcept { return life_ ? life_->object : nullptr; }
    void Reset() noexcept { life_.reset(); }

    // Same object (or both empty); a handle to a destroyed object still equals its copies.
    friend bool operator==(const RefBase& a, const RefBase& b) noexcept { return a.life_ == b.life_; }
    std::size_t Hash() const noexcept { return std::hash<const void*>()(life_.get()); }

private:
    friend class CloneRefRecorder;
    void Record();

    std::shared_ptr<LifeToken> life_;
    static inline std::unordered_set<RefBase*>* recording_ = nullptr;
};

template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(ToObject(object)) {}
    Ref(T& object) : RefBase(ToObject(&object)) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*> && (!std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : RefBase(other)
    {
    }

    // nullptr when the handle is empty or its object is gone.
    T* Get() const noexcept
    {
        Object* object = GetObject();
        return object ? static_cast<T*>(object) : nullptr;
    }
    // Throws MissingReferenceError when the object is gone or the handle is empty.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // Ref to a subclass when the object is one, else an empty handle.
    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.IsAlive(); }

private:
    static const Object* ToObject(const T* object) { return object; }
    T* Checked() const
    {
        if (T* object = Get()) return object;
        throw MissingReferenceError(IsEmpty() ? "The reference is empty" : "The object has been destroyed");
    }
};

template <typename T>
Ref(T*) -> Ref<T>;

// While alive, every handle copied anywhere is remembered, so that cloning can point the
// handles inside the copied components at the copies instead of the originals.
class CloneRefRecorder {
public:
    CloneRefRecorder();
    ~CloneRefRecorder();
    CloneRefRecorder(const CloneRefRecorder&) = delete;
    CloneRefRecorder& operator=(const CloneRefRecorder&) = delete;

    // Retargets each recorded handle whose object is a key of map (original -> copy).
    template <typename Map>
    void Retarget(const Map& map);

private:
    static std::shared_ptr<LifeToken> TokenOf(Object* object);

    std::unordered_set<RefBase*> recorded_;
    std::unordered_set<RefBase*>* previous_;
};

template <typename Map>
void CloneRefRecorder::Retarget(const Map& map)
{
    for (RefBase* ref : recorded_) {
        Object* target = ref->GetObject();
        if (!target) continue;
        auto it = map.find(target);
        if (it != map.end()) ref->life_ = TokenOf(it->second);
    }
}

} // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Hash(); }
};
