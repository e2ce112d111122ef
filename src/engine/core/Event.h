#pragma once

#include "engine/core/Delegate.h"

#include <memory>
#include <vector>

namespace engine {

/// A multicast callback. Subscribers run in the order added, and one that equals an earlier one takes its place at
/// the end of the list. A firing calls the subscribers that were there when it began, so they may change the event,
/// or destroy it, meanwhile. A copy of an event has no subscribers.
template<class... Args>
class Event {
public:
    using Subscriber = Delegate<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Add(Subscriber subscriber) {
        List list = Without(subscriber);
        list.push_back(std::move(subscriber));
        list_ = std::make_shared<const List>(std::move(list));
    }
    void Remove(const Subscriber& subscriber) { list_ = std::make_shared<const List>(Without(subscriber)); }

    template<class T, class Method>
    void Add(T* object, Method method) {
        Add(Subscriber(object, method));
    }
    template<class T, class Method>
    void Remove(T* object, Method method) {
        Remove(Subscriber(object, method));
    }

    void Clear() { list_.reset(); }
    bool Empty() const { return !list_ || list_->empty(); }

    void operator()(Args... args) const {
        if (const auto list = list_)
            for (const Subscriber& subscriber : *list) subscriber(args...);
    }

private:
    using List = std::vector<Subscriber>;

    List Without(const Subscriber& unwanted) const {
        List list;
        if (list_)
            for (const Subscriber& subscriber : *list_)
                if (!subscriber.Expired() && !(subscriber == unwanted)) list.push_back(subscriber);
        return list;
    }

    // Replaced whole at each change, so that firing needs no copy.
    std::shared_ptr<const List> list_;
};

} // namespace engine
