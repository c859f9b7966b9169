#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace fenwold {

/// Names one life of one object. A slot's generation moves on when its object dies, so an old id never
/// matches the slot's next tenant.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsLive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline const std::uint32_t* generations = nullptr;
};

/// Anything that a `Ref` can point at, and so anything that can own a listener, a tween or a callback.
/// Scene objects and components are objects; so may be a plain service.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    bool IsDestroyed() const { return !_id.IsLive(); }

    static std::size_t LiveCount();

protected:
    /// Ends this object's life ahead of its memory: every `Ref` to it reads as nothing from now on.
    void Expire();

private:
    ObjectId _id;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle. It reads as nothing once its target is destroyed; `->` on nothing throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _id.IsLive() ? _object : nullptr; }
    explicit operator bool() const { return _id.IsLive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_id.IsLive()) ThrowEmptyRef();
        return _object;
    }

    /// The same object as a `Derived`, or nothing if it is not one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    ObjectId _id;
};

/// A class's name as written in the source, without the game's own namespace.
std::string TypeName(const std::type_info& type);

}  // namespace fenwold
