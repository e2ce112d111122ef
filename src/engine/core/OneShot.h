#pragma once

#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// A callback that runs at most once. It is emptied before it is called, so it may set the next one; calling an
/// empty one does nothing.
template<class... Args>
class OneShot {
public:
    using Function = std::function<void(Args...)>;

    OneShot() = default;
    explicit OneShot(Function call) : call_(std::move(call)) {}

    OneShot& operator=(Function call) {
        call_ = std::move(call);
        return *this;
    }

    /// Makes `next` run after whatever is waiting already.
    void Append(Function next) {
        if (!next) return;
        if (!call_) {
            call_ = std::move(next);
            return;
        }
        call_ = [first = std::move(call_), next = std::move(next)](Args... args) {
            first(args...);
            next(args...);
        };
    }

    void Clear() { call_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(call_); }

    void operator()(Args... args) {
        if (const Function call = std::exchange(call_, nullptr)) call(std::forward<Args>(args)...);
    }

private:
    Function call_;
};

} // namespace engine
