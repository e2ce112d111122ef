#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// A thread that runs jobs one after the other, for calls that would hold up a frame. Destroying it waits for those
/// that are left, so its owner declares it after whatever they use.
class Worker {
public:
    Worker();

    void Post(std::function<void()> job);

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_;
};

} // namespace platform
