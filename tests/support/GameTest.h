#pragma once

#include "driver/StandIns.h"
#include "engine/scene/Node.h"
#include "support/TestNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

namespace driver {
class Driver;
}
namespace engine {
class Credentials;
class Preferences;
} // namespace engine
namespace host {
class LocalBackend;
}
namespace localserver {
class LocalServer;
}

/// The real game, with the local server behind it, in a temporary folder and on a virtual clock. Paths and points are
/// the driver's: names joined by "/", each at any depth below the one before; screen pixels from the top left.
///
/// An operation that can't be carried out ends the test, at the caller's line. Any `Log::Error` fails it.
class GameTest : public testing::Test {
public:
    using Where = std::source_location;

    struct Options {
        int screenWidth = 1242;
        int screenHeight = 2208;
        bool sandbox = true;
        std::string folder = "player"; ///< another name is another device, with the same server
        std::string rawFilesDir;       ///< by default the game's own files
        // The server and the clock outlive a restart, so these two count only at first.
        std::uint64_t seed = 1;
        std::string utc = "2025-03-07T12:00:00Z";
    };

    GameTest();
    ~GameTest() override;

    /// Starts the game with `options`; no frame has run yet.
    void Start(Where where = Where::current());
    void Quit();
    void Restart(Where where = Where::current());

    void Frames(int count = 1, Where where = Where::current());
    void Wait(double seconds, Where where = Where::current());
    void Until(std::string_view path, double seconds = 30, Where where = Where::current());
    void Until(const std::function<bool()>& condition, double seconds = 30, Where where = Where::current());
    void UntilGone(std::string_view path, double seconds = 30, Where where = Where::current());
    /// Moves UTC without running frames, also while the game isn't running.
    void ShiftClock(double seconds);

    /// Fails when the node is hidden or something else would take the tap.
    void Tap(std::string_view path, Where where = Where::current());
    void Tap(const engine::Node& node, Where where = Where::current());
    /// Waits until the node is visible, at rest and uncovered, and taps it.
    void TapWhenReady(std::string_view path, double seconds = 30, Where where = Where::current());
    void Touch(engine::Vec2 point, Where where = Where::current());
    void Drag(engine::Vec2 from, engine::Vec2 to, Where where = Where::current());
    void Wheel(engine::Vec2 point, float steps, Where where = Where::current());
    /// Replaces the focused field's text, then presses Enter.
    void Type(const std::string& text, Where where = Where::current());
    /// Taps the field, then types.
    void Fill(std::string_view field, const std::string& text, Where where = Where::current());

    bool Visible(std::string_view path, Where where = Where::current());
    /// Visible, uncovered, and a usable button or field, or part of one.
    bool CanTap(std::string_view path, Where where = Where::current());
    /// The first visible match, which has to be there.
    engine::Node Find(std::string_view path, Where where = Where::current());
    std::vector<engine::Node> FindAll(std::string_view path, Where where = Where::current());
    engine::Vec2 CentreOf(std::string_view path, Where where = Where::current());
    /// The first visible text on or below the node.
    std::string TextOf(std::string_view path, Where where = Where::current());
    /// Every visible text on or below the node, or on the whole screen, in drawing order.
    std::vector<std::string> Texts(std::string_view path = {}, Where where = Where::current());
    /// Writes a PNG, by default into the temporary folder, and returns the number of draw calls.
    int Shot(const std::string& file = {}, Where where = Where::current());

    /// Errors that contain this text no longer fail the test; that none comes does.
    void ExpectError(std::string part);
    /// All that has been logged, traces too, a line each.
    std::string Logged() const;

    // Those of `options.folder`, and the server; they are there before the game starts, too.
    std::string DataDir() const;
    engine::Preferences& Preferences();
    engine::Credentials& Credentials();
    localserver::LocalServer& Server();

    driver::Driver& Driver(Where where = Where::current());
    /// Uses the driver directly; a `driver::Failure` ends the test at the caller's line.
    void Drive(const std::function<void(driver::Driver&)>& operation, Where where = Where::current());

    Options options;
    // These keep their records, and the network its rules, across a restart.
    TestNetwork network;
    driver::SilentAudio audio;
    driver::HeadlessDevice device;
    driver::ScriptedBridge bridge;

private:
    struct World;

    host::LocalBackend& Backend();
    template<class Operation>
    auto Do(Where where, Operation operation);

    std::unique_ptr<World> world_;
};
