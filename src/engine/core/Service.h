#pragma once

#include <cassert>
#include <utility>

namespace engine {

/// Gives a part of the engine, or an interface to the outside, its `Get()`. Whoever owns the object holds a
/// `Provide` for as long as the game may use it.
template<class T>
class Service {
public:
    static T& Get() {
        assert(current_ && "nothing provides this service");
        return *current_;
    }
    static bool Provided() { return current_ != nullptr; }

private:
    template<class>
    friend class Provide;

    static inline T* current_ = nullptr;
};

/// Makes an object the answer of `T::Get()` until this is destroyed.
template<class T>
class Provide {
public:
    explicit Provide(T& service) : previous_(std::exchange(Service<T>::current_, &service)) {}
    ~Provide() { Service<T>::current_ = previous_; }

    Provide(const Provide&) = delete;
    Provide& operator=(const Provide&) = delete;

private:
    T* previous_;
};

} // namespace engine
