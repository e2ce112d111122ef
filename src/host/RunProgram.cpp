#include "host/RunProgram.h"

#include "engine/core/Log.h"

#include <malloc.h>
#include <sys/stat.h>

#include <csignal>

namespace host {

int RunProgram(int argc, const char* const* argv, platform::Options::Program program,
               const std::function<void(const platform::Options&)>& body) {
    std::signal(SIGPIPE, SIG_IGN); // a connection that breaks is an error like any other
    if (program == platform::Options::Program::Game) umask(S_IRWXG | S_IRWXO);
    // Decoded pictures are large and short-lived; without this, the allocator would keep their memory.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);

    try {
        if (const auto options = platform::Options::Read({argv, argv + argc}, program)) body(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace host
