/*
 * Spreads jobs over one thread per core, turning exceptions into diagnostics so that one failure
 * doesn't stop the others.
 */
#include "assetbuilder/support/Parallel.h"

#include <atomic>
#include <thread>

namespace assetbuilder {

void RunAll(const std::vector<Job>& jobs, Diagnostics& errors) {
    // Declared before the workers, whose destructors join them while the counter still exists.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may answer 0 when it can't tell.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                try {
                    jobs[i].run();
                } catch (const SourceError& error) {
                    errors.Add(error.at, error.what());
                } catch (const std::exception& error) {
                    errors.Add(jobs[i].at, error.what());
                }
            }
        });
}

} // namespace assetbuilder
