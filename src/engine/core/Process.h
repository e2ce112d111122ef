#pragma once

namespace engine {

/// The one owner of the game's singletons and statics. The engine resets it when it shuts down, so a game can be
/// started afresh in the same process.
class Process {
public:
    /// The process's one `T`, made on first use.
    template<class T>
    static T& State() {
        static T* state = nullptr;
        if (!state) {
            state = new T();
            AtReset([] {
                delete state;
                state = nullptr;
            });
        }
        return *state;
    }

    /// Destroys all state, newest first.
    static void Reset();

private:
    static void AtReset(void (*destroy)());
};

/// Gives a class its `Instance()`, kept by `Process`.
template<class T>
class Singleton {
public:
    static T& Instance() { return Process::State<T>(); }
    static T& GetInstance() { return Instance(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace engine
