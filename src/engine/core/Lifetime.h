#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Lets work that arrives late find out whether it is still wanted. Whatever was guarded is dropped once the
/// lifetime is destroyed or renewed. A copy is a lifetime of its own.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) = delete;

    Watch Watcher() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    /// Drops everything guarded so far.
    void Renew() { token_.reset(); }

    /// Wraps a callback so that it does nothing once this lifetime is over.
    template<class F>
    auto Guard(F call) const {
        return [watch = Watcher(), call = std::move(call)](auto&&... args) mutable {
            if (!watch.expired()) call(std::forward<decltype(args)>(args)...);
        };
    }

private:
    mutable std::shared_ptr<const void> token_;
};

/// Base of objects that may die before a reply, delay or event that is meant for them. Events skip a dead
/// subscriber by themselves; any other callback that captures `this` goes through `Guard`.
class Tracked {
public:
    Lifetime::Watch Watcher() const { return life_.Watcher(); }

    template<class F>
    auto Guard(F call) const {
        return life_.Guard(std::move(call));
    }

private:
    Lifetime life_;
};

} // namespace engine
