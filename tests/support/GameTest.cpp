/*
 * Runs the real game inside a GoogleTest fixture. World owns the temporary folder, the clock, the
 * server, the host and the driver; Start builds the last two and Quit drops them, so the rest
 * carries over a restart. Many of the player's moves pass through Do, which turns a driver's
 * failure into a fatal one at the caller's line. Everything logged while World exists goes through
 * its Record, which fails the test on an error that wasn't announced.
 */
#include "support/GameTest.h"

#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "host/Host.h"
#include "host/LocalBackend.h"
#include "platform/Options.h"
#include "platform/storage/MemoryCredentials.h"
#include "platform/system/MachineFacts.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <map>

using engine::Log;
using engine::Node;
using engine::Vec2;

namespace {

/// Ends the test from within a helper.
[[noreturn]] void Abort(GameTest::Where where, const std::string& message) {
    const int line = static_cast<int>(where.line());
    ADD_FAILURE_AT(where.file_name(), line) << message;
    // The failure is already recorded, and GoogleTest knows this exception as one that needs no
    // second report. Throwing it leaves the test body even from deep inside helpers, which a plain
    // fatal assertion can't do.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, where.file_name(), line, message.c_str()});
}

std::vector<std::string> TextsIn(const std::vector<driver::NodeReport>& reports) {
    std::vector<std::string> texts;
    for (const driver::NodeReport& report : reports)
        if (report.text) texts.push_back(*report.text);
    return texts;
}

/// What a player could do now: usually enough to tell where a test has gone astray.
std::string Buttons(const driver::Driver& driver) {
    // Lists at most twelve paths, in the order of the tree, so that a crowded screen doesn't bury
    // the message.
    std::vector<std::string> buttons;
    for (const driver::NodeReport& report : driver.Tree({}))
        if (report.button && buttons.size() < 12) buttons.push_back(report.path);
    return buttons.empty() ? "none" : fmt::format("{}", fmt::join(buttons, " "));
}

} // namespace

struct GameTest::World {
    // SetSink returns the sink it replaces, which is kept to be put back at the end. From this
    // moment Record may be called, so the members it uses have to be declared above `outerSink`.
    // The sink holds `this`, so a World must stay where it was made.
    World() : outerSink(Log::SetSink([this](Log::Level level, std::string_view message) { Record(level, message); })) {}

    ~World() {
        // The driver refers to the host, so it goes first. The sink is put back only after all
        // three are gone, so an error logged during shutdown still counts, both as a failure and
        // as one that was expected.
        driver.reset();
        host.reset();
        backend.reset();
        Log::SetSink(outerSink);
        for (const auto& [part, seen] : expectedErrors) EXPECT_TRUE(seen) << "No error was logged about: " << part;
    }

    void Record(Log::Level level, std::string_view message) {
        log.append(message).push_back('\n');
        if (level != Log::Level::Error) return;
        // A message is credited to the first part that it contains, in alphabetical order. If
        // "save" and "save failed" are both expected, the message "save failed" marks only "save",
        // and the other still waits for its own.
        for (auto& [part, seen] : expectedErrors) {
            if (message.find(part) == std::string_view::npos) continue;
            seen = true;
            return;
        }
        // The set lets the same text fail the test only once, so an error repeated every frame
        // doesn't flood the report.
        if (reportedErrors.emplace(message).second) ADD_FAILURE() << "The game logged an error: " << message;
    }

    engine::Clock& Clock(const Options& options) {
        // Whoever asks first fixes the starting time, be it Start, ShiftClock or the first use of
        // the server. Later changes to `options.utc` have no effect.
        if (!clock) clock.emplace(platform::ParseUtc(options.utc));
        return *clock;
    }

    std::string log;
    std::map<std::string, bool> expectedErrors;
    std::set<std::string> reportedErrors;
    Log::Sink outerSink;

    // Declared above the stores, which are therefore closed before the folder is removed.
    TempFolder root;
    std::optional<engine::Clock> clock;
    std::optional<host::LocalBackend> backend;
    std::map<std::string, platform::MemoryCredentials> keyrings;   // by folder
    std::map<std::string, platform::SqlitePreferences> idleStores; // opened while no game runs
    std::optional<host::Host> host;
    std::optional<driver::Driver> driver;
};

// The network is built before `world_` exists. That works because the lambda touches the backend
// only when a request is answered, which is also when the server is made if nothing has needed it
// sooner.
GameTest::GameTest()
    : network([this](const engine::HttpRequest& request) { return Backend().Answer(request); }),
      world_(std::make_unique<World>()) {
    // Language, region and network are fixed here so that they don't vary with the computer that
    // runs the tests.
    device.facts = platform::MachineFacts({});
    device.facts.language = "English";
    device.facts.region = "US";
    device.facts.network = engine::DeviceFacts::Network::Local;
}

GameTest::~GameTest() {
    // Closes the game while the network, the devices and `world_` are all still alive, since the
    // driver was given references to them.
    Quit();
}

// Returns whatever the operation returns; Abort never comes back, so the catch branch needs no
// value. Because the return type is deduced, this definition has to stand above its callers.
template<class Operation>
auto GameTest::Do(Where where, Operation operation) {
    driver::Driver& driver = Driver(where);
    try {
        return operation(driver);
    } catch (const driver::Failure& failure) {
        Abort(where, fmt::format("{}\nButtons within reach: {}", failure.what(), Buttons(driver)));
    }
}

void GameTest::Start(Where where) {
    if (world_->driver) Abort(where, "The game is already running");
    engine::Settings settings;
    settings.dataDir = DataDir();
    settings.rawFilesDir = options.rawFilesDir.empty() ? platform::PackagedFilesDir().string() : options.rawFilesDir;
    settings.screenWidth = options.screenWidth;
    settings.screenHeight = options.screenHeight;
    settings.sandbox = options.sandbox;
    settings.supportAddress = "support@kestrova.test";
    settings.storePage = "https://store.kestrova.test/";
    Backend().Introduce(settings);

    // Closes the databases opened through Preferences while the game was down, before the host
    // opens its own. References to them end here.
    world_->idleStores.clear();
    host::Host& host = world_->host.emplace(settings, world_->Clock(options), options.seed);
    // The id comes from the host's folder, so the host has to exist first, and the driver gets the
    // device only once the id is set.
    device.facts.id = host.folder.DeviceId();
    world_->driver.emplace(host, host::Machine{network, Credentials(), device, bridge, audio});
}

void GameTest::Quit() {
    // The driver goes before the host that it was built on. The server, clock, files and keyrings
    // stay for the next Start.
    world_->driver.reset();
    world_->host.reset();
}

void GameTest::Restart(Where where) {
    Quit();
    Start(where);
}

void GameTest::Frames(int count, Where where) {
    Driver(where).Frames(count);
}

void GameTest::Wait(double seconds, Where where) {
    Driver(where).Wait(seconds);
}

void GameTest::Until(std::string_view path, double seconds, Where where) {
    Do(where, [&](driver::Driver& driver) { driver.Until(path, seconds); });
}

void GameTest::Until(const std::function<bool()>& condition, double seconds, Where where) {
    Do(where, [&](driver::Driver& driver) {
        // Thrown as the driver's own failure so that Do adds the list of buttons to the message.
        if (!driver.WaitFor(condition, seconds))
            throw driver::Failure(fmt::format("Still waiting after {} s", seconds));
    });
}

void GameTest::UntilGone(std::string_view path, double seconds, Where where) {
    // A node that never appeared counts as gone, so wait for it first if its coming matters.
    Until([&] { return !Visible(path, where); }, seconds, where);
}

void GameTest::ShiftClock(double seconds) {
    world_->Clock(options).ShiftUtc(seconds);
}

void GameTest::Tap(std::string_view path, Where where) {
    // Find ends the test if nothing visible matches; only then does the tap check whether the node
    // can take it.
    Tap(Find(path, where), where);
}

void GameTest::Tap(const Node& node, Where where) {
    Do(where, [&](driver::Driver& driver) { driver.Tap(node); });
}

void GameTest::TapWhenReady(std::string_view path, double seconds, Where where) {
    Do(where, [&](driver::Driver& driver) { driver.TapWhenReady(path, seconds); });
}

void GameTest::Touch(Vec2 point, Where where) {
    Driver(where).Touch(point);
}

void GameTest::Drag(Vec2 from, Vec2 to, Where where) {
    Driver(where).Drag(from, to);
}

void GameTest::Wheel(Vec2 point, float steps, Where where) {
    Driver(where).Wheel(point, steps);
}

void GameTest::Type(const std::string& text, Where where) {
    Do(where, [&](driver::Driver& driver) { driver.Type(text); });
}

void GameTest::Fill(std::string_view field, const std::string& text, Where where) {
    // The tap gives the field the focus that Type relies on. It waits two seconds at most, not the
    // usual thirty.
    TapWhenReady(field, 2, where);
    Type(text, where);
}

bool GameTest::Visible(std::string_view path, Where where) {
    return bool(Driver(where).Find(path));
}

bool GameTest::CanTap(std::string_view path, Where where) {
    return driver::Driver::CanTap(Driver(where).Find(path));
}

Node GameTest::Find(std::string_view path, Where where) {
    return Do(where, [&](driver::Driver&) { return driver::Driver::Require(path); });
}

std::vector<Node> GameTest::FindAll(std::string_view path, Where where) {
    return Driver(where).FindAll(path);
}

Vec2 GameTest::CentreOf(std::string_view path, Where where) {
    return driver::Driver::CentreOf(Find(path, where));
}

std::string GameTest::TextOf(std::string_view path, Where where) {
    const std::vector<std::string> texts = Texts(path, where);
    if (texts.empty()) Abort(where, fmt::format("{} shows no text", path));
    return texts.front();
}

std::vector<std::string> GameTest::Texts(std::string_view path, Where where) {
    return Do(where, [&](driver::Driver& driver) { return TextsIn(driver.Tree(path)); });
}

int GameTest::Shot(const std::string& file, Where where) {
    // A relative name lands in the temporary folder and vanishes with it. An absolute one, such as
    // /tmp/a.png, replaces the folder, as that is how filesystem paths are joined.
    return Do(where,
              [&](driver::Driver& driver) { return driver.Shot(world_->root / (file.empty() ? "shot.png" : file)); });
}

void GameTest::ExpectError(std::string part) {
    // Announcing the same part twice changes nothing: emplace keeps the entry, and with it the
    // mark that the error was seen.
    world_->expectedErrors.emplace(std::move(part), false);
}

std::string GameTest::Logged() const {
    return world_->log;
}

std::string GameTest::DataDir() const {
    const std::filesystem::path folder = world_->root / options.folder;
    // Does nothing if the folder exists, so this may be called at any time, also before the first
    // Start.
    std::filesystem::create_directories(folder);
    return folder;
}

engine::Preferences& GameTest::Preferences() {
    // While the game runs this is its own open store, otherwise one opened here and kept for the
    // folder. Ask again after each Start or Quit, since the earlier reference is no longer valid.
    if (world_->host) return world_->host->preferences;
    return world_->idleStores.try_emplace(options.folder, DataDir() + "/preferences.db").first->second;
}

engine::Credentials& GameTest::Credentials() {
    // The first use of a folder makes an empty keyring. A std::map never moves its entries, so
    // references stay valid when other folders join.
    return world_->keyrings[options.folder];
}

localserver::LocalServer& GameTest::Server() {
    return Backend().Server();
}

host::LocalBackend& GameTest::Backend() {
    // Built on the root and not on DataDir, so the players of all folders share one server. The
    // seed is read only here, at first use.
    if (!world_->backend) world_->backend.emplace(world_->root.Path(), world_->Clock(options), options.seed);
    return *world_->backend;
}

void GameTest::Drive(const std::function<void(driver::Driver&)>& operation, Where where) {
    Do(where, operation);
}

driver::Driver& GameTest::Driver(Where where) {
    if (!world_->driver) Abort(where, "The game is not running");
    return *world_->driver;
}
