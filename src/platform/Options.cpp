/*
 * Turns the flags, the environment and the config file into one Options value. Read sets the
 * defaults, lets CLI11 write into the settings or into local strings, and then checks and converts
 * those strings, so a bad value throws before anything is returned. The server's address is
 * settled early, because the default data folder and the default for the sandbox depend on it.
 */
#include "platform/Options.h"

#include "engine/core/Clock.h"
#include "platform/Owner.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <random>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 4096;
constexpr std::size_t kCipherKeyLength = 16;

// A variable that is unset, empty or relative is ignored. XDG_DATA_HOME=/data gives
// /data/kestrova; without it, HOME=/home/me gives /home/me/.local/share/kestrova; without either,
// the path starts at the working folder.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return fs::path(folder) / "kestrova";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "kestrova";
}

glm::ivec2 ParseSize(std::string_view flag, const std::string& text) {
    glm::ivec2 size{0};
    char times = 0;
    std::istringstream in(text);
    in >> size.x >> times >> size.y;
    // Reading the last number must reach the end of the text: "800x600" does, while "800x600px"
    // leaves "px" over and is refused. Sides of exactly 160 and 4096 pass.
    if (!in || !in.eof() || times != 'x' || std::min(size.x, size.y) < kSmallestSide ||
        std::max(size.x, size.y) > kLargestSide)
        throw std::runtime_error(
            fmt::format("{}: \"{}\" is not WxH with sides from {} to {}", flag, text, kSmallestSide, kLargestSide));
    return size;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // Curl gives an IPv6 host in its brackets.
    return host == "localhost" || host == "[::1]";
}

/// The address without a slash at its end.
std::string CheckServer(std::string_view flag, std::string address) {
    // Empty is a valid choice, not an error: it selects the default that the flag's description
    // names.
    if (address.empty()) return address;
    const Owner<CURLU, curl_url_cleanup> url(curl_url());
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(url.get(), which, &text, 0);
        // Curl allocates the text, so it is freed here once copied. A part that is absent leaves
        // the pointer null and reads as empty.
        const Owner<char, curl_free> owned(text);
        return std::string(text ? text : "");
    };
    const bool parsed = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    const std::string scheme = part(CURLUPART_SCHEME);
    // A bare "example.org" fails too, since curl was given no flag that lets it assume a scheme.
    // The three characters rule out a query, a fragment and a user name.
    if (!parsed || (scheme != "https" && scheme != "http") || address.find_first_of("?#@") != std::string::npos)
        throw std::runtime_error(fmt::format("{}: expected an address such as https://example.org", flag));
    if (scheme == "http" && !IsLoopback(part(CURLUPART_HOST)))
        throw std::runtime_error(fmt::format("{}: plain HTTP is only for loopback; use https", flag));
    address.erase(address.find_last_not_of('/') + 1);
    return address;
}

/// A folder name that no other server has.
std::string FolderOf(const std::string& server) {
    if (server.empty()) return "local";
    const Owner<char, curl_free> escaped(curl_easy_escape(nullptr, server.c_str(), 0));
    return escaped.get();
}

void AddAccountOptions(CLI::App& app, engine::Settings& settings) {
    const auto add = [&](const std::string& name, std::string& value, const std::string& description) {
        std::string variable = "KESTROVA_" + name;
        // "text-key" is read from KESTROVA_TEXT_KEY.
        for (char& c : variable) c = c == '-' ? '_' : static_cast<char>(std::toupper(c));
        return app.add_option("--" + name, value, description)
            ->envname(variable)
            ->group("Best kept in the config file or the environment");
    };
    // CLI11 takes an empty answer as valid and any other as the error text. A key that is not
    // given is not checked.
    const auto cipherKey = [](const std::string& key) {
        return key.size() == kCipherKeyLength ? "" : fmt::format("must be {} characters long", kCipherKeyLength);
    };
    add("support-address", settings.supportAddress, "Where mail to support goes");
    add("store-page", settings.storePage, "Base address of the app store");
    add("upload-account", settings.uploadAccount, "Account for avatar uploads");
    add("upload-token", settings.uploadToken, "Token for avatar uploads");
    add("advert-key", settings.advertKey, "Key for the advert service");
    add("text-key", settings.textKey, "Cipher key for texts")->check(cipherKey);
    add("text-iv", settings.textIv, "Initialisation vector for texts")->check(cipherKey);
    add("file-key", settings.fileKey, "Cipher key for files")->check(cipherKey);
    add("file-iv", settings.fileIv, "Initialisation vector for files")->check(cipherKey);
}

} // namespace

std::optional<Options> Options::Read(std::span<const char* const> arguments, Program program) {
    Options options{.seed = std::random_device()(), .utcMilliseconds = engine::Clock().UtcMilliseconds()};
    engine::Settings& settings = options.settings;
    settings.supportAddress = "support@kestrova.example";
    settings.storePage = "https://store.kestrova.example/";
    std::string dataDir, screen, window, utc;

    CLI::App app("Kestrova, a game of skill bingo. The config file takes the same names as the flags.");
    app.set_version_flag("--version", "Kestrova " KESTROVA_VERSION);
    app.set_config("--config", XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.toml", "Config file");
    // A misspelt name in the config file is reported instead of ignored.
    app.allow_config_extras(CLI::config_extras_mode::error);
    // Applies to options added from here on, so it has to precede them. A flag given twice then
    // takes its last value.
    app.option_defaults()->take_last();
    app.add_option("--server", settings.server, "Game server; by default a local one, with play money")
        ->type_name("URL");
    app.add_option("--event-server", settings.eventServer, "Event server; by default the game server")
        ->type_name("URL");
    app.add_option("--data-dir", dataDir, "By default a folder for each server in $XDG_DATA_HOME/kestrova")
        ->type_name("DIR");
    app.add_option("--screen", screen, "The screen that the game sees; by default 1242x2208")->type_name("WxH");
    app.add_option("--window", window, "The window's first size; by default as large as fits")->type_name("WxH");
    const auto* sandbox = app.add_flag("--sandbox,!--no-sandbox", settings.sandbox,
                                       "Sample adverts, test purchases, a fixed location; on with the local server");
    // In the game itself both flags are unknown and therefore refused.
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "Seed of all game randomness")->type_name("N");
        app.add_option("--utc", utc, "Where the virtual clock starts, such as 2025-03-07T12:00:00Z")->type_name("TIME");
    }
    AddAccountOptions(app, settings);

    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& answer) {
        app.exit(answer);
        return std::nullopt;
    }

    settings.server = CheckServer("--server", settings.server);
    settings.eventServer = CheckServer("--event-server", settings.eventServer);
    settings.dataDir = fs::absolute(
        dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") / FolderOf(settings.server) : fs::path(dataDir));
    settings.rawFilesDir = PackagedFilesDir();
    // The count tells "not given" from "switched off": `--no-sandbox` with the local server stays
    // off.
    if (sandbox->count() == 0) settings.sandbox = settings.server.empty();
    if (!screen.empty()) {
        const glm::ivec2 size = ParseSize("--screen", screen);
        settings.screenWidth = size.x;
        settings.screenHeight = size.y;
    }
    if (!window.empty()) options.windowSize = ParseSize("--window", window);
    if (!utc.empty()) options.utcMilliseconds = ParseUtc(utc);
    return options;
}

fs::path PackagedFilesDir() {
    // A program at /opt/game/bin/play finds /opt/game/share/kestrova. Following the link makes
    // this independent of the working folder.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "kestrova";
}

std::int64_t ParseUtc(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    // `timegm` normalises its argument: 30 February 2025 becomes 2 March, and the changed day
    // gives the false date away. Text left over after the Z and times before 1970 are refused as
    // well.
    const int day = time.tm_mday;
    const std::int64_t seconds = timegm(&time);
    if (!end || *end || day != time.tm_mday || seconds < 0)
        throw std::runtime_error(fmt::format("--utc: \"{}\" is not a time such as 2025-03-07T12:00:00Z", text));
    return seconds * 1000;
}

} // namespace platform
