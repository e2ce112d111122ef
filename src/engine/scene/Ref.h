#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// A checked handle to a component. A dead one tests false, and `->` then reaches a stand-in that lasts for the one
/// expression: writes are lost and reads give defaults. So take results by value.
template<class T>
class Ref {
public:
    class Access {
    public:
        explicit Access(T* live)
            : standIn_(live ? nullptr : std::make_unique<T>()), target_(live ? live : standIn_.get()) {}
        T* operator->() const { return target_; }

    private:
        std::unique_ptr<T> standIn_;
        T* target_;
    };

    Ref() = default;
    Ref(T* component, std::weak_ptr<const void> watch) : component_(component), watch_(std::move(watch)) {}
    explicit Ref(T& component) : Ref(&component, component.Watcher()) {}

    template<class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : component_(other.Get()), watch_(other.watch_) {}

    explicit operator bool() const { return !watch_.expired(); }
    Access operator->() const { return Access(Get()); }
    /// Null when dead. Good until the end of this frame; never keep it.
    T* Get() const { return *this ? component_ : nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template<class>
    friend class Ref;

    T* component_ = nullptr;
    std::weak_ptr<const void> watch_;
};

} // namespace engine
