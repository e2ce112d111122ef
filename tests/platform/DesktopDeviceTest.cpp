/*
 * Checks that opening an address reports whether a program took it. The test sets up a folder that
 * acts as the whole desktop configuration, with one mail program that writes down what it was
 * given.
 */
#include "platform/system/DesktopDevice.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

/// Leaves the system's programs and their defaults to those of a folder, as long as it lives.
class OnlyProgramsOf {
public:
    explicit OnlyProgramsOf(const TempFolder& folder) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied at once, since setenv may overwrite it. An unset variable is
            // kept apart from an empty one, so that it can be unset again.
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            setenv(name, folder.Path().c_str(), 1);
        }
    }
    OnlyProgramsOf(const OnlyProgramsOf&) = delete;
    ~OnlyProgramsOf() {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
    }

private:
    // The saved values stand in the same order, and the destructor pairs them by index.
    static constexpr const char* kNames[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(DesktopDeviceTest, SaysWhetherAProgramTookTheAddress) {
    const TempFolder folder;
    const auto heard = folder / "heard";
    std::ofstream(folder / "mail.sh") << "#!/bin/sh\necho \"$1\" > '" << heard.string() << "'\n";
    std::filesystem::permissions(folder / "mail.sh", std::filesystem::perms::owner_all);
    std::filesystem::create_directory(folder / "applications");
    // Programs are looked up in the applications folder below a data folder. The entry says that
    // this one handles mailto addresses.
    std::ofstream(folder / "applications" / "test-mail.desktop")
        << "[Desktop Entry]\nType=Application\nName=Mail\nExec=" << (folder / "mail.sh").string()
        << " %u\nMimeType=x-scheme-handler/mailto;\n";
    std::ofstream(folder / "mimeapps.list") << "[Default Applications]\nx-scheme-handler/mailto=test-mail.desktop\n";
    // This must come before the addresses are opened and lasts until the test ends.
    const OnlyProgramsOf programs(folder);
    platform::DesktopDevice device("id");

    EXPECT_FALSE(device.OpenUrl("https://example.com/")) << "no browser";
    EXPECT_FALSE(device.OpenUrl("file://" + (folder / "mail.sh").string())) << "not an address for the system";
    EXPECT_TRUE(device.OpenUrl("mailto:help@example.com?subject=Contact%20us"));
    const auto written = [&] {
        std::error_code error;
        // The file may not exist yet, so the error is taken as a value instead of an exception.
        const auto size = std::filesystem::file_size(heard, error);
        // The shell creates the file before it writes to it, so an empty one isn't ready.
        return !error && size > 0;
    };
    // The program runs on its own, so its output gets up to five seconds to appear.
    for (int wait = 0; wait < 500 && !written(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream text;
    text << std::ifstream(heard).rdbuf();
    EXPECT_EQ(text.str(), "mailto:help@example.com?subject=Contact%20us\n");
}

} // namespace
