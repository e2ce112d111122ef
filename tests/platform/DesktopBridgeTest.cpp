/*
 * Puts a script in place of the system's file chooser and checks that its answer arrives as a
 * message. Call starts the chooser, and the answer is delivered later, while the test polls.
 */
#include "platform/system/DesktopBridge.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

TEST(DesktopBridgeTest, AnswersWithThePickedFileWhereThereIsAChooser) {
    const TempFolder folder;
    const std::string searchPath = std::getenv("PATH");
    // With nothing but an empty folder to search, there is no chooser to start.
    setenv("PATH", folder.Path().c_str(), 1);
    platform::DesktopBridge bridge;
    std::string message;
    bridge.received.Add([&](const std::string& name, const std::string& path) { message = name + " " + path; });

    EXPECT_FALSE(bridge.Call("StartPhoto"));
    // The dollar sign and the spaces must come through unchanged.
    std::ofstream(folder / "zenity") << "#!/bin/sh\necho '/my $photos/a b.png'\n";
    std::filesystem::permissions(folder / "zenity", std::filesystem::perms::owner_all);
    EXPECT_FALSE(bridge.Call("Other"));
    EXPECT_TRUE(bridge.Call("StartPhoto"));
    setenv("PATH", searchPath.c_str(), 1);

    // This waits ten seconds at most.
    for (int frame = 0; frame < 1000 && message.empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        bridge.Poll();
    }
    EXPECT_EQ(message, "PhonePhoto /my $photos/a b.png");
}

} // namespace
