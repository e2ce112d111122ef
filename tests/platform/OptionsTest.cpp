/*
 * Checks how arguments, a TOML file and environment variables combine into one set of options. The
 * fixture points the configuration folder at a temporary directory; a test may write a settings
 * file there and then reads the options. Bad input has to raise an error that names the setting at
 * fault.
 */
#include "platform/Options.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using platform::Options;

class OptionsTest : public testing::Test {
protected:
    OptionsTest() {
        // Replaces a value that is already set, so the settings of whoever runs the tests are not
        // read.
        setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        std::filesystem::create_directory(home / "kestrova");
    }

    // The stream is a temporary, so the file is written and closed before the next statement reads
    // it.
    void Configure(const char* toml) const { std::ofstream(home / "kestrova/settings.toml") << toml; }

    // Puts a program name in front, as in argv. An empty result makes value() throw.
    static Options Read(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "kestrova");
        return Options::Read(arguments, Options::Program::Driver).value();
    }

    TempFolder home;
};

TEST_F(OptionsTest, TheServerDecidesTheSandboxAndTheDataFolder) {
    const engine::Settings local = Read({}).settings;
    EXPECT_TRUE(local.sandbox);
    EXPECT_EQ(local.dataDir, "/data/kestrova/local");
    EXPECT_FALSE(Read({"--sandbox=false"}).settings.sandbox);

    // Naming a server turns the sandbox off unless a flag asks for it. The closing slash is
    // dropped, yet the ".." in the address must not lead the data folder out of its parent.
    const engine::Settings remote = Read({"--server", "https://a.example/../b/"}).settings;
    EXPECT_FALSE(remote.sandbox);
    EXPECT_EQ(remote.server, "https://a.example/../b");
    EXPECT_EQ(remote.dataDir.parent_path(), "/data/kestrova");
    EXPECT_NE(remote.dataDir, Read({"--server", "https://a.example"}).settings.dataDir);
    EXPECT_TRUE(Read({"--server", "http://[::1]:80", "--sandbox"}).settings.sandbox);
}

// The flag beats the file for the server. The file's sandbox setting still holds although a server
// is named, and the token comes from the environment.
TEST_F(OptionsTest, FlagsHoldOverTheConfigFile) {
    Configure("screen = \"1080x2340\"\nserver = \"https://file.example\"\nsandbox = true\nupload-account = \"a b\"\n");
    setenv("KESTROVA_UPLOAD_TOKEN", "token", 1);
    const Options options = Read({"--server", "http://localhost:8", "--utc", "2025-03-07T12:00:00Z"});
    // The environment belongs to the whole process, so later tests would see the token too.
    unsetenv("KESTROVA_UPLOAD_TOKEN");

    EXPECT_EQ(options.settings.server, "http://localhost:8");
    EXPECT_EQ(options.settings.screenHeight, 2340);
    EXPECT_TRUE(options.settings.sandbox);
    EXPECT_EQ(options.settings.uploadAccount, "a b");
    EXPECT_EQ(options.settings.uploadToken, "token");
    EXPECT_EQ(options.utcMilliseconds, 1'741'348'800'000);
}

TEST_F(OptionsTest, ABadSettingIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"--server", "http://example.org"},
        {"--server", "http://127.0.0.1.example.org"},
        {"--server", "http://localhost@example.org"},
        {"--server", "ftp://localhost"},
        {"--server", "example.org"},
        {"--event-server", "http://10.0.0.1"},
        {"--screen", "0x0"},
        {"--screen", "800"},
        {"--screen", "800x600x"},
        {"--screen", "99999999999x600"},
        {"--utc", "2025-02-30T00:00:00Z"},
        {"--utc", "noon"},
        {"--seed", "x"},
        {"--text-key", "short"},
        {"--colour", "red"},
    };
    for (const auto& each : cases) {
        const auto read = [&] { Read({each.first, each.second}); };
        EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.first))) << each.second;
    }
    // An unknown key in the file is reported by name just like an unknown flag.
    Configure("sever = \"https://a.example\"\n");
    EXPECT_THAT([] { Read({}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("sever")));
}

} // namespace
