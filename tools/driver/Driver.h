#pragma once

#include "engine/scene/Node.h"
#include "host/Game.h"
#include "platform/window/OffscreenRenderer.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace driver {

/// An operation could not be carried out; the game runs on.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A visible node, as `Driver::Tree` lists it.
struct NodeReport {
    std::string path;
    engine::Vec2 corner; ///< top left
    engine::Vec2 size;
    std::optional<std::string> text;
    bool button = false; ///< a tap on its centre would click or focus it
};

/// Runs the real game with no window, frame by frame, and plays it through the engine's own input. The host's clock
/// has to be a virtual one. Points are screen pixels from the top left. A path is node names joined by "/", each at
/// any depth below the one before; the first visible match counts.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr double kPatienceSeconds = 30;

    /// Starts the game; for a machine with no renderer it brings its own.
    Driver(host::Host& host, host::Machine machine);

    void Frames(long count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    void Until(std::string_view path, double seconds = kPatienceSeconds);

    void Tap(std::string_view path);
    void Tap(const engine::Node& node);
    /// Waits until the node is visible, at rest and uncovered, and taps it.
    void TapWhenReady(std::string_view path, double seconds = kPatienceSeconds);
    void Touch(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Wheel(engine::Vec2 point, float steps);
    /// Replaces the focused field's text by typing, then presses Enter.
    void Type(const std::string& text);

    /// In drawing order; the whole screen for an empty path.
    std::vector<NodeReport> Tree(std::string_view path) const;
    /// Writes a PNG, and returns the number of draw calls.
    int Shot(const std::string& file);
    void ShiftClock(double seconds);

    static std::vector<engine::Node> FindAll(std::string_view path);
    /// A dead handle when there is none.
    static engine::Node Find(std::string_view path);
    static engine::Node Require(std::string_view path);
    static engine::Vec2 CentreOf(const engine::Node& node);
    /// Why a tap on the node's centre wouldn't reach it; nothing when it would.
    static std::optional<std::string> Obstacle(const engine::Node& node);
    /// Visible, uncovered, and a usable button or field, or part of one.
    static bool CanTap(const engine::Node& node);

    /// Runs each frame; whoever measures them puts their own here.
    std::function<void(host::Game&)> runFrame = [](host::Game& game) { game.Frame(kFrameSeconds); };

private:
    host::Host& host_;
    platform::OffscreenRenderer renderer_;
    host::Game game_;
};

} // namespace driver
