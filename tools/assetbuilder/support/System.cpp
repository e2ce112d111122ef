/*
 * Reads and writes whole files and runs other programs, turning failures into exceptions. Writing
 * goes through a draft that is then renamed, so a reader finds either the old file or the complete
 * new one.
 */
#include "assetbuilder/support/System.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace assetbuilder {

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const auto draft = DraftOf(path);
    // Flushing here brings out a write error, such as a full disk, before the rename.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

std::filesystem::path DraftOf(const std::filesystem::path& path) {
    // The process id tells builders apart, and the atomic count tells threads and calls apart.
    static std::atomic<int> count = 0;
    return path.parent_path() / fmt::format("draft-{}-{}-{}", getpid(), count++, path.filename().string());
}

std::string Run(const std::vector<std::string>& command) {
    // The extra element stays null, as the end of an argument list must be.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = const_cast<char*>(command[i].c_str());

    int ends[2];
    // Close-on-exec keeps the pipe out of programs that other threads start meanwhile; holding its
    // write end, they would delay the end of our reading.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read below ends only when no write end is open, so ours has to go first.
    close(ends[1]);

    std::string printed;
    char buffer[4096];
    // Reads before waiting, since a child that fills the pipe would otherwise block for ever.
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
    close(ends[0]);

    if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}; run scripts/setup", command[0]));
    int status = 0;
    // A nonzero status covers death by a signal as well as a failing exit code.
    if (waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
    return printed;
}

} // namespace assetbuilder
