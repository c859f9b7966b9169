#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace fenwold {

template <class Signature>
class Delegate;

/// A callback with an owner: `{this, &Shop::Refresh}` or `{this, [this] { ... }}`. Once the owner is
/// destroyed, or while the delegate is empty, it tests false and calling it does nothing (a result is the
/// type's default). Two delegates are equal when they name the same method of the same object; a lambda
/// equals nothing.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Callable>
    Delegate(Owner* owner, Callable callable) : _owner(owner->Id()) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            _method = std::bit_cast<MethodBytes>(callable);
            _object = const_cast<std::remove_const_t<Owner>*>(owner);
            _callMethod = [](void* object, MethodBytes bytes, Args... args) {
                const auto method = std::bit_cast<Callable>(bytes);
                return static_cast<Result>((static_cast<Owner*>(object)->*method)(args...));
            };
        } else {
            _call = std::move(callable);
        }
    }

    template <class Owner, class Callable>
    Delegate(const Ref<Owner>& owner, Callable callable) : Delegate(&*owner, std::move(callable)) {}

    /// For a callback that touches no object that could be destroyed before it runs.
    static Delegate Unowned(std::function<Result(Args...)> function) {
        Delegate delegate;
        delegate._call = std::move(function);
        return delegate;
    }

    explicit operator bool() const {
        return (_callMethod || _call) && (_owner == ObjectId{} || _owner.IsLive());
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        return _callMethod ? _callMethod(_object, _method, args...) : _call(args...);
    }

    bool operator==(const Delegate& other) const {
        return _method != MethodBytes{} && _method == other._method && _owner == other._owner;
    }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Object::*)())>;

    ObjectId _owner;
    // A method and its object are too large for `_call` to hold without allocating.
    void* _object = nullptr;
    MethodBytes _method{};
    Result (*_callMethod)(void*, MethodBytes, Args...) = nullptr;
    std::function<Result(Args...)> _call;
};

using Action = Delegate<void()>;
using Predicate = Delegate<bool()>;

}  // namespace fenwold
