#pragma once

#include "engine/core/Lifetime.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <optional>

namespace engine {

/// A callback that can be compared, and so be found again in a list. Two are equal when they call the same method
/// on the same object, or the same plain function; one made from a lambda equals no other. A delegate of a
/// `Tracked` object expires with it.
template<class... Args>
class Delegate {
public:
    template<class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* object, Method method)
        : call_([object, method](Args... args) { (object->*method)(args...); }), object_(object) {
        Identify(method);
        if constexpr (std::derived_from<T, Tracked>) watch_ = object->Watcher();
    }

    Delegate(void (*function)(Args...)) : call_(function) { Identify(function); }

    template<class F>
    requires(!std::same_as<F, Delegate> && !std::is_pointer_v<F> && std::invocable<F&, Args...>) Delegate(F call)
        : call_(std::move(call)) {}

    bool Expired() const { return watch_ && watch_->expired(); }

    void operator()(Args... args) const {
        if (call_ && !Expired()) call_(args...);
    }

    bool operator==(const Delegate& other) const {
        return code_ != Code{} && code_ == other.code_ && object_ == other.object_ && !Expired() && !other.Expired();
    }

private:
    using Code = std::array<unsigned char, 2 * sizeof(void*)>;

    template<class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof code_);
        std::memcpy(code_.data(), &pointer, sizeof pointer);
    }

    std::function<void(Args...)> call_;
    const void* object_ = nullptr;
    Code code_{};
    std::optional<Lifetime::Watch> watch_;
};

} // namespace engine
