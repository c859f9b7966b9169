#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/active_set.h"
#include "engine/core/component.h"
#include "engine/core/response.h"

namespace fenwold {

class Fruit;

template <class... Args>
class BaseEventListener;

/// A field that points at a shared channel. Using one that the scene has left unset throws.
template <class Event>
class EventRef {
public:
    EventRef() = default;
    EventRef(std::shared_ptr<Event> event) : _event(std::move(event)) {}

    static EventRef New() { return std::make_shared<Event>(); }

    explicit operator bool() const { return _event != nullptr; }
    Event* operator->() const {
        if (!_event) throw std::logic_error("An event channel is not set");
        return _event.get();
    }

private:
    std::shared_ptr<Event> _event;
};

/// Carries a gameplay moment from code that raises it to whatever a scene has wired to it:
///
///     const auto onAddScore = EventRef<IntEvent>::New();
///     fruitManager.onAddScore = onAddScore;
///     onAddScore->Listen(object, {&controller, &GameplayController::AddScore});
template <class... Args>
class BaseEvent : public std::enable_shared_from_this<BaseEvent<Args...>> {
public:
    using Listener = BaseEventListener<Args...>;

    /// Adds a listener to `object`, which responds for as long as that object is active.
    Listener& Listen(SceneObject& object, Delegate<void(Args...)> response) {
        return object.Add<Listener>(this->shared_from_this(), std::move(response));
    }

    void Register(Listener& listener) {
        if (!_listeners.Contains(&listener)) _listeners.Add(&listener);
    }
    void Unregister(Listener& listener) { _listeners.Remove(&listener); }

    /// In the order of registration. A listener that leaves before its turn is skipped, and one that joins
    /// during the raise waits for the next.
    void RaiseEvent(Args... args) {
        _listeners.ForEach([&](Listener& listener) { listener.OnEventRaised(args...); });
    }

private:
    ActiveSet<Listener> _listeners;
};

/// Hears one channel while it is enabled.
template <class... Args>
class BaseEventListener : public Component {
public:
    BaseEventListener() = default;
    BaseEventListener(EventRef<BaseEvent<Args...>> channel, Delegate<void(Args...)> response)
        : eventChannel(std::move(channel)) {
        onEventRaised.Add(std::move(response));
    }

    EventRef<BaseEvent<Args...>> eventChannel;
    Response<Args...> onEventRaised;

    void OnEventRaised(Args... args) const { onEventRaised.Invoke(args...); }

protected:
    void OnEnable() override { eventChannel->Register(*this); }
    void OnDisable() override { eventChannel->Unregister(*this); }
};

using VoidEvent = BaseEvent<>;
using BoolEvent = BaseEvent<bool>;
using IntEvent = BaseEvent<int>;
using FloatEvent = BaseEvent<float>;
using StringEvent = BaseEvent<std::string>;
using FruitEvent = BaseEvent<Ref<Fruit>>;

using VoidEventListener = VoidEvent::Listener;
using BoolEventListener = BoolEvent::Listener;
using IntEventListener = IntEvent::Listener;
using FloatEventListener = FloatEvent::Listener;
using StringEventListener = StringEvent::Listener;
using FruitEventListener = FruitEvent::Listener;

}  // namespace fenwold
