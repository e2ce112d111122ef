/*
 * Runs posted jobs in order on one thread, which sleeps while the queue is empty.
 */
#include "platform/Worker.h"

namespace platform {

Worker::Worker() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void Worker::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Worker::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested, this stays true until no job is left.
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked, so that a job may itself call Post.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace platform
