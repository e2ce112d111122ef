/*
 * Runs a zenity file chooser as a child process and reports its choice. Call starts it, and Poll,
 * which has to be called repeatedly, notices its exit without blocking and reads the path from a
 * pipe. chooser_ is 0 when no chooser is open.
 */
#include "platform/system/DesktopBridge.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <utility>

namespace platform {

DesktopBridge::~DesktopBridge() {
    if (chooser_ == 0) return;
    kill(chooser_, SIGKILL);
    // Waiting after the kill reaps the child, which would otherwise stay as a zombie.
    waitpid(chooser_, nullptr, 0);
    close(output_);
}

bool DesktopBridge::Call(std::string_view method) {
    // A request made while a chooser is open succeeds without opening a second one.
    return method == "StartPhoto" && (chooser_ != 0 || OpenChooser());
}

bool DesktopBridge::OpenChooser() {
    // Four arguments in an array of five leave a null at the end, which posix_spawnp needs.
    constexpr std::array<const char*, 5> kCommand{"zenity", "--file-selection", "--title=Choose a picture",
                                                  "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, kCommand[0], &actions, nullptr, const_cast<char**>(kCommand.data()), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    close(ends[1]);
    if (!started) {
        close(ends[0]);
        return false;
    }
    chooser_ = child;
    output_ = ends[0];
    return true;
}

void DesktopBridge::Poll() {
    int status = 0;
    if (chooser_ == 0 || waitpid(chooser_, &status, WNOHANG) == 0) return;
    chooser_ = 0;

    std::string path(PATH_MAX, '\0');
    // A failed read gives -1, which becomes an empty path and so sends no message.
    path.resize(std::max<ssize_t>(read(output_, path.data(), path.size()), 0));
    close(std::exchange(output_, -1));
    if (path.ends_with('\n')) path.pop_back();
    if (status == 0 && !path.empty()) received("PhonePhoto", path);
}

} // namespace platform
